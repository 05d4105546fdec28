#include "game/persistence/prefs/local_prefs.h"

#include <algorithm>

#include "engine/core/cipher.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/scene/application.h"
#include "game/persistence/prefs/cipher_settings.h"
#include "game/persistence/prefs/rijndael.h"

namespace zarv {
namespace {

struct Store : Tracked {
    PrefsTables tables;
    std::string currentFile = LocalPrefs::defaultFileName;
    bool isLoaded = false;
};

Static<Store> store;

/// The two forms of one file.
struct FileForms {
    explicit FileForms(const std::string& fileName)
        : name(ReplaceAll(fileName, LocalPrefs::ENCRYPTION_SYMBOL, "")),
          plain(LocalPrefs::FilesPath() / (name + LocalPrefs::filesExtension)),
          encrypted(LocalPrefs::FilesPath() / (name + LocalPrefs::ENCRYPTION_SYMBOL + LocalPrefs::filesExtension)) {}

    std::string name;
    std::filesystem::path plain;
    std::filesystem::path encrypted;
};

bool ReadPlain(std::string_view text) {
    try {
        store->tables.Overwrite(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool ReadEncrypted(std::string_view bytes) {
    return ReadPlain(Rijndael::Decrypt(bytes, CipherSettings::Get().key));
}

/// The bytes of a file that exists; none when the device refuses them, which then counts as unreadable.
std::string BytesOf(const std::filesystem::path& path) {
    try {
        return files::Read(path).value_or(std::string());
    } catch (const FileError& error) {
        Log::Warning("LocalPrefs: {}", error.what());
        return {};
    }
}

void SetAside(const std::filesystem::path& path, const FileForms& forms) {
    Log::Warning("LocalPrefs: {} is unreadable and is kept as {}", path.filename().string(),
                 files::MoveAside(path).filename().string());
    LocalPrefs::onLoadError.Invoke(forms.encrypted.filename().string(), forms.plain.string());
}

/// A file that has lost a table to damage still parses. What can be read of it is kept, since there is no backup,
/// but the file is set aside as unreadable.
bool IsIntact(const std::filesystem::path& path, const std::string& bytes, const FileForms& forms) {
    if (files::MatchesChecksum(path, bytes)) return true;
    SetAside(path, forms);
    return false;
}

bool LoadPlainForm(const FileForms& forms) {
    store->tables.enableEncryption = false;
    const std::string bytes = BytesOf(forms.plain);
    if (ReadPlain(bytes)) return IsIntact(forms.plain, bytes, forms);
    if (ReadEncrypted(bytes)) {
        LocalPrefs::onLoadFinish.Invoke();
        return IsIntact(forms.plain, bytes, forms);
    }
    SetAside(forms.plain, forms);
    return false;
}

void LoadEncryptedForm(const FileForms& forms) {
    store->tables.enableEncryption = true;
    const std::string bytes = BytesOf(forms.encrypted);
    if (ReadEncrypted(bytes) || ReadPlain(bytes)) {
        IsIntact(forms.encrypted, bytes, forms);
    } else {
        SetAside(forms.encrypted, forms);
    }
}

/// For the work that the store does by itself, where no caller could handle a failure.
void Logged(const Action& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("LocalPrefs: {}", error.what());
    }
}

/// The same for work that may write, the cipher keys' file or the store's: a refusal of the device, as a full disk's,
/// is told once however long it lasts.
void Written(const Action& work) {
    Logged([&work] {
        try {
            work();
        } catch (const FileError& error) {
            files::ReportFailedSave(error, LocalPrefs::kWriter);
        }
    });
}

bool SaveBeforeQuit() {
    Written([] {
        LocalPrefs::Save(store->currentFile);
        files::ReportSave(LocalPrefs::kWriter);
    });
    return true;
}

}  // namespace

PrefsTables& LocalPrefs::Data() {
    if (!std::exchange(store->isLoaded, true)) {
        Written([] { CipherSettings::Get(); });
        Written([] { Load(defaultFileName, false); });
        if (store->tables.autoSaveOnQuit) Application::AddQuitHook(&*store, &SaveBeforeQuit);
    }
    return store->tables;
}

const std::filesystem::path& LocalPrefs::FilesPath() {
    return Application::DataFolder();
}

bool LocalPrefs::HasKey(const std::string& key) {
    return std::ranges::any_of(Data().AllTables(), [&](const IPrefs* table) { return table->ContainsKey(key); });
}

bool LocalPrefs::RemoveKey(const std::string& key) {
    return std::ranges::count_if(Data().AllTables(), [&](IPrefs* table) { return table->RemoveKey(key); }) > 0;
}

std::string LocalPrefs::ChangeKey(const std::string& oldKey, const std::string& newKey) {
    for (IPrefs* table : Data().AllTables()) table->ChangeKey(oldKey, newKey);
    return newKey;
}

void LocalPrefs::ClearAll() {
    for (IPrefs* table : Data().AllTables()) table->ClearAll();
}

void LocalPrefs::Load(const std::string& fileName, bool encrypt) {
    PrefsTables& tables = Data();
    const FileForms forms(fileName);
    const bool hasPlain = std::filesystem::exists(forms.plain);
    const bool hasEncrypted = std::filesystem::exists(forms.encrypted);
    store->currentFile = forms.name;

    if (hasPlain && LoadPlainForm(forms)) {
        if (encrypt) {
            tables.enableEncryption = true;
            Save(forms.name, true);
        } else {
            files::Remove(forms.encrypted);
        }
    } else if (hasEncrypted) {
        LoadEncryptedForm(forms);
    } else if (!hasPlain) {
        ClearAll();
        Save(forms.name, encrypt);
    }
}

void LocalPrefs::Save(const std::string& fileName, bool encrypt) {
    const FileForms forms(fileName);
    const std::string text = Data().ToText();
    if (encrypt) {
        const auto bytes = Rijndael::Encrypt(text, CipherSettings::Get().key);
        if (!bytes) throw CipherError("The preferences could not be encrypted");
        files::WriteDurably(forms.encrypted, *bytes);
        files::Remove(forms.plain);
    } else {
        files::WriteDurably(forms.plain, text);
        files::Remove(forms.encrypted);
    }
    onSaveFinish.Invoke();
}

void LocalPrefs::DeleteFile(const std::string& fileName) {
    Data();
    files::Remove(FilesPath() / (fileName + filesExtension));
}

}  // namespace zarv
