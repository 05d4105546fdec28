#include "platform/hosts/loader_tables.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <span>

namespace zarv {
namespace {

/// The pairs of the dynamic section that give a table of the loader's: where it starts, and its size in bytes.
struct TableTags {
    ElfW(Sxword) start;
    ElfW(Sxword) size;
};
constexpr std::array<TableTags, 3> kTables = {{{DT_RELA, DT_RELASZ}, {DT_REL, DT_RELSZ}, {DT_RELR, DT_RELRSZ}}};

/// Whether the range lies in one of the program's loaded parts that is never written: a page of a written part is
/// the program's own copy, and giving it back would lose what was written.
bool InReadOnlyPart(const dl_phdr_info& program, AddressRange range) {
    for (const ElfW(Phdr) & header : std::span(program.dlpi_phdr, program.dlpi_phnum)) {
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) continue;
        const std::uintptr_t begin = program.dlpi_addr + header.p_vaddr;
        if (range.begin >= begin && range.end <= begin + header.p_memsz) return true;
    }
    return false;
}

/// Called for the program, then for each library loaded: adds the tables of each one's dynamic section.
int FindTables(dl_phdr_info* program, std::size_t /*size*/, void* found) {
    auto& result = *static_cast<std::vector<AddressRange>*>(found);
    for (const ElfW(Phdr) & header : std::span(program->dlpi_phdr, program->dlpi_phnum)) {
        if (header.p_type != PT_DYNAMIC) continue;
        std::array<ElfW(Addr), kTables.size()> starts{};
        std::array<ElfW(Xword), kTables.size()> sizes{};
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(program->dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            for (std::size_t i = 0; i < kTables.size(); ++i) {
                if (entry->d_tag == kTables[i].start) starts[i] = entry->d_un.d_ptr;
                if (entry->d_tag == kTables[i].size) sizes[i] = entry->d_un.d_val;
            }
        }
        for (std::size_t i = 0; i < kTables.size(); ++i) {
            if (starts[i] == 0 || sizes[i] == 0) continue;
            // The C library's loader writes the program's own addresses into its dynamic section as it starts it;
            // another loader may leave them as they are in the file.
            const std::uintptr_t begin = starts[i] >= program->dlpi_addr ? starts[i] : program->dlpi_addr + starts[i];
            const AddressRange table{begin, begin + sizes[i]};
            if (InReadOnlyPart(*program, table)) result.push_back(table);
        }
    }
    return 0;
}

}  // namespace

AddressRange WholePagesWithin(AddressRange range, std::uintptr_t pageSize) {
    const std::uintptr_t begin = (range.begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = range.end / pageSize * pageSize;
    if (end <= begin) return {};
    return {begin, end};
}

std::vector<AddressRange> LoaderTables() {
    std::vector<AddressRange> tables;
    dl_iterate_phdr(FindTables, &tables);
    return tables;
}

void ReleaseLoaderTables() {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const AddressRange& table : LoaderTables()) {
        const AddressRange pages = WholePagesWithin(table, pageSize);
        // A failure leaves the pages resident, and changes nothing else.
        if (pages.end > pages.begin)
            madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
    }
}

}  // namespace zarv
