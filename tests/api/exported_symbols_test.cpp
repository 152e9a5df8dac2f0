#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "usd/arch/system_info.h"

namespace {

// The library the host loads, built next to this test.
std::filesystem::path PluginLibrary() {
    return std::filesystem::path(usdcore::ArchGetExecutablePath()).parent_path() /
           "libusdexporter.so";
}

// Names of the symbols a 64-bit ELF file defines in its dynamic symbol table.
std::set<std::string> DefinedDynamicSymbols(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::set<std::string> names;
    if (bytes.size() < sizeof(Elf64_Ehdr)) return names;
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return names;
    auto sectionAt = [&](size_t index) {
        Elf64_Shdr section;
        std::memcpy(&section, bytes.data() + header.e_shoff + index * header.e_shentsize,
                    sizeof(section));
        return section;
    };
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = sectionAt(i);
        if (symbols.sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr strings = sectionAt(symbols.sh_link);
        for (size_t offset = 0; offset + sizeof(Elf64_Sym) <= symbols.sh_size;
             offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + symbols.sh_offset + offset, sizeof(symbol));
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;
            names.insert(bytes.data() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

const std::set<std::string> kExports = {"ExportUSD", "UploadUSD",        "InitializeModule",
                                        "OmniCopy",  "OmniCreateFolder", "OmniWriteFile"};

TEST(ExportedSymbolsTest, LibraryExportsExactlyTheSixFunctions) {
    const std::filesystem::path library = PluginLibrary();
    ASSERT_TRUE(std::filesystem::exists(library)) << library;
    EXPECT_EQ(DefinedDynamicSymbols(library), kExports);

    // Kept mapped after dlclose: the library's never-destroyed tables stay reachable.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(handle, nullptr) << dlerror();
    for (const std::string& name : kExports) {
        EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << name;
    }
    EXPECT_EQ(dlsym(handle, "_ZN8exporter11StageWriterC1Ev"), nullptr);
    dlclose(handle);
}

}  // namespace
