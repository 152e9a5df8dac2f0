#pragma once

#include <string>
#include <vector>

namespace exporter::windows_path {

// Lexical operations on path text in the Windows grammar, on every platform: '/' and '\'
// both separate, a run of separators counts as one, a root name is a drive ("C:") or a
// network name ("\\server"). Nothing here touches the file system.

bool IsSeparator(char16_t c);

std::u16string RootName(const std::u16string& path);
bool HasRootDirectory(const std::u16string& path);
// A drive followed by a root directory, or a network name.
bool IsAbsolute(const std::u16string& path);
std::u16string FileName(const std::u16string& path);
// From the file name's last dot; empty for ".", "..", no dot, or a leading dot only.
std::u16string Extension(const std::u16string& path);
// Without the last name and the separators before it; a root directory stays.
std::u16string ParentPath(const std::u16string& path);
// `name` resolved against `folder`.
std::u16string Join(const std::u16string& folder, const std::u16string& name);
// Separators made single backslashes, "." and "name\.." removed, "." for nothing.
std::u16string LexicallyNormal(const std::u16string& path);
// `path` relative to the folder `base`; empty when there is no such form.
std::u16string LexicallyRelative(const std::u16string& path, const std::u16string& base);

// One element of a path: root name, root directory, or a name (a trailing separator
// gives a final empty name).
struct Element {
    enum class Kind { RootName, RootDirectory, Name };
    Kind kind;
    std::u16string text;
};
std::vector<Element> Elements(const std::u16string& path);

}  // namespace exporter::windows_path
