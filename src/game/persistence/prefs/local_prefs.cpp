#include "game/persistence/prefs/local_prefs.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/backed_up_file.h"
#include "engine/core/cipher.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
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
    /// Each form's file with its backup, by path, so that a save knows what the file held.
    std::map<std::filesystem::path, BackedUpFile> files;
};

Static<Store> store;

BackedUpFile& FileAt(const std::filesystem::path& path) {
    return store->files.try_emplace(path, path, LocalPrefs::kWriter).first->second;
}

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

/// Each table's name, and each key as `table/key`.
std::optional<std::set<std::string>> KeysIn(const std::string& text) {
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) return std::nullopt;
        std::set<std::string> keys;
        for (const auto& [table, image] : json.items()) {
            keys.insert(table);
            if (!image.is_object() || !image.contains("keys") || !image["keys"].is_array()) continue;
            for (const Json& key : image["keys"]) {
                if (key.is_string()) keys.insert(table + "/" + key.get<std::string>());
            }
        }
        return keys;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Keys are removed only by saves that the checksum vouches for, so a file without one that lacks a key of its backup
/// has lost it to damage: a story step, a milestone or a gift taken already.
bool LacksKeysOf(const std::string& text, const std::string& backupText) {
    const auto keys = KeysIn(text);
    const auto backupKeys = KeysIn(backupText);
    return keys && backupKeys && !std::ranges::includes(*keys, *backupKeys);
}

/// The text inside an encrypted file, or, as the store reads them too, the bytes of a plain one.
std::string TextIn(const std::string& bytes) {
    if (KeysIn(bytes)) return bytes;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = cipher::Decrypt(bytes, CipherSettings::Get().key, CipherSettings::Get().iv);
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

bool LacksEncryptedKeysOf(const std::string& bytes, const std::string& backupBytes) {
    try {
        return LacksKeysOf(TextIn(bytes), TextIn(backupBytes));
    } catch (const Error&) {
        // Bytes that do not decrypt were not accepted in the first place.
        return false;
    }
}

/// Whether a form or its backup is there to be read.
bool Exists(BackedUpFile& file) {
    return std::filesystem::exists(file.Path()) || std::filesystem::exists(file.BackupPath());
}

/// The other form goes with its backup: a plain copy beside the encrypted file would undo the encryption.
void RemoveForm(const std::filesystem::path& path) {
    const BackedUpFile& file = FileAt(path);
    files::Remove(file.Path());
    files::Remove(file.BackupPath());
    store->files.erase(path);
}

/// Whether the tables were read whole, from the file or from its backup. Whatever could be read of a damaged file
/// with no sound backup is kept.
bool Loaded(BackedUpFile::Found found, const FileForms& forms) {
    if (found == BackedUpFile::Found::Backup || found == BackedUpFile::Found::Damaged) {
        LocalPrefs::onLoadError.Invoke(forms.encrypted.filename().string(), forms.plain.string());
    }
    return found == BackedUpFile::Found::File || found == BackedUpFile::Found::Backup;
}

bool LoadPlainForm(const FileForms& forms) {
    store->tables.enableEncryption = false;
    bool heldCipherText = false;
    const auto found = FileAt(forms.plain)
                           .Load({.accepts =
                                      [&](const std::string& bytes) {
                                          if (ReadPlain(bytes)) return true;
                                          heldCipherText = ReadEncrypted(bytes);
                                          return heldCipherText;
                                      },
                                  .showsDamageBeside = &LacksEncryptedKeysOf});
    const bool loaded = Loaded(found, forms);
    if (loaded && heldCipherText) LocalPrefs::onLoadFinish.Invoke();
    return loaded;
}

void LoadEncryptedForm(const FileForms& forms) {
    store->tables.enableEncryption = true;
    const auto found =
        FileAt(forms.encrypted)
            .Load({.accepts = [](const std::string& bytes) { return ReadEncrypted(bytes) || ReadPlain(bytes); },
                   .showsDamageBeside = &LacksEncryptedKeysOf});
    Loaded(found, forms);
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
    const bool hasPlain = Exists(FileAt(forms.plain));
    const bool hasEncrypted = Exists(FileAt(forms.encrypted));
    store->currentFile = forms.name;

    if (hasPlain && LoadPlainForm(forms)) {
        if (encrypt) {
            tables.enableEncryption = true;
            Save(forms.name, true);
        } else {
            RemoveForm(forms.encrypted);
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
        FileAt(forms.encrypted).Save(*bytes);
        RemoveForm(forms.plain);
    } else {
        FileAt(forms.plain).Save(text);
        RemoveForm(forms.encrypted);
    }
    onSaveFinish.Invoke();
}

void LocalPrefs::DeleteFile(const std::string& fileName) {
    Data();
    RemoveForm(FilesPath() / (fileName + filesExtension));
}

}  // namespace zarv
