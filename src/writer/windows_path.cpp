#include "writer/windows_path.h"

namespace exporter::windows_path {
namespace {

constexpr char16_t kBackslash = u'\\';

bool IsDriveLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool HasDrivePrefix(const std::u16string& path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == u':';
}

size_t RootNameEnd(const std::u16string& path) {
    if (HasDrivePrefix(path)) {
        return 2;
    }
    // Two separators and a name: a network name up to the next separator.
    if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2])) {
        size_t end = 3;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        return end;
    }
    return 0;
}

size_t RootDirectoryEnd(const std::u16string& path, size_t rootNameEnd) {
    size_t end = rootNameEnd;
    while (end < path.size() && IsSeparator(path[end])) {
        ++end;
    }
    return end;
}

size_t RelativePathStart(const std::u16string& path) {
    return RootDirectoryEnd(path, RootNameEnd(path));
}

bool IsDot(const std::u16string& name) { return name == u"."; }
bool IsDotDot(const std::u16string& name) { return name == u".."; }

// Root names compare as text, separators matching separators.
bool SameRootName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(IsSeparator(a[i]) && IsSeparator(b[i]))) {
            return false;
        }
    }
    return true;
}

bool SameElement(const Element& a, const Element& b) {
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
        case Element::Kind::RootDirectory:
            return true;
        case Element::Kind::RootName:
            return SameRootName(a.text, b.text);
        case Element::Kind::Name:
            return a.text == b.text;
    }
    return false;
}

// The names of the relative part; `trailing` tells whether a separator follows the last.
struct RelativeNames {
    std::vector<std::u16string> names;
    bool trailing = false;
};

RelativeNames SplitRelative(const std::u16string& path, size_t start) {
    RelativeNames result;
    size_t i = start;
    while (i < path.size()) {
        size_t end = i;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        result.names.push_back(path.substr(i, end - i));
        while (end < path.size() && IsSeparator(path[end])) {
            ++end;
        }
        result.trailing = end > i + result.names.back().size();
        i = end;
    }
    return result;
}

void RemoveDots(RelativeNames& rel) {
    for (size_t i = 0; i < rel.names.size();) {
        if (!IsDot(rel.names[i])) {
            ++i;
            continue;
        }
        const bool last = i + 1 == rel.names.size();
        rel.names.erase(rel.names.begin() + static_cast<std::ptrdiff_t>(i));
        if (last) {
            // The separator in front of a final "." now ends the path.
            rel.trailing = !rel.names.empty();
        }
    }
}

void RemoveNameDotDotPairs(RelativeNames& rel) {
    bool removed = true;
    while (removed) {
        removed = false;
        for (size_t i = 0; i + 1 < rel.names.size(); ++i) {
            if (IsDotDot(rel.names[i]) || !IsDotDot(rel.names[i + 1])) {
                continue;
            }
            const bool last = i + 2 == rel.names.size();
            rel.names.erase(rel.names.begin() + static_cast<std::ptrdiff_t>(i),
                            rel.names.begin() + static_cast<std::ptrdiff_t>(i + 2));
            if (last) {
                rel.trailing = !rel.names.empty();
            }
            removed = true;
            break;
        }
    }
}

}  // namespace

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

std::u16string RootName(const std::u16string& path) { return path.substr(0, RootNameEnd(path)); }

bool HasRootDirectory(const std::u16string& path) {
    const size_t nameEnd = RootNameEnd(path);
    return RootDirectoryEnd(path, nameEnd) > nameEnd;
}

bool IsAbsolute(const std::u16string& path) {
    if (HasDrivePrefix(path)) {
        return path.size() >= 3 && IsSeparator(path[2]);
    }
    return RootNameEnd(path) != 0;
}

std::u16string FileName(const std::u16string& path) {
    const size_t start = RelativePathStart(path);
    size_t begin = path.size();
    while (begin > start && !IsSeparator(path[begin - 1])) {
        --begin;
    }
    return path.substr(begin);
}

std::u16string Extension(const std::u16string& path) {
    const std::u16string name = FileName(path);
    if (IsDot(name) || IsDotDot(name)) {
        return {};
    }
    const size_t dot = name.rfind(u'.');
    if (dot == std::u16string::npos || dot == 0) {
        return {};
    }
    return name.substr(dot);
}

std::u16string ParentPath(const std::u16string& path) {
    const size_t start = RelativePathStart(path);
    if (start == path.size()) {
        return path;
    }
    size_t end = path.size();
    while (end > start && !IsSeparator(path[end - 1])) {
        --end;
    }
    while (end > start && IsSeparator(path[end - 1])) {
        --end;
    }
    return path.substr(0, end);
}

std::u16string Join(const std::u16string& folder, const std::u16string& name) {
    const size_t nameRootEnd = RootNameEnd(name);
    const std::u16string nameRoot = name.substr(0, nameRootEnd);
    const size_t folderRootEnd = RootNameEnd(folder);
    if (IsAbsolute(name) || (nameRootEnd != 0 && nameRoot != folder.substr(0, folderRootEnd))) {
        return name;
    }
    if (HasRootDirectory(name)) {
        return folder.substr(0, folderRootEnd) + name.substr(nameRootEnd);
    }
    std::u16string result = folder;
    const bool textAfterRoot = folder.size() > folderRootEnd;
    if (textAfterRoot ? !IsSeparator(folder.back()) : folderRootEnd > 2) {
        result.push_back(kBackslash);
    }
    result += name.substr(nameRootEnd);
    return result;
}

std::u16string LexicallyNormal(const std::u16string& path) {
    if (path.empty()) {
        return {};
    }
    const size_t nameEnd = RootNameEnd(path);
    const size_t directoryEnd = RootDirectoryEnd(path, nameEnd);
    const bool hasRootDirectory = directoryEnd > nameEnd;

    std::u16string root;
    if (nameEnd > 2) {
        // A network name keeps exactly two leading separators.
        root = std::u16string(2, kBackslash) + path.substr(2, nameEnd - 2);
    } else {
        root = path.substr(0, nameEnd);
    }
    if (hasRootDirectory) {
        root.push_back(kBackslash);
    }

    RelativeNames rel = SplitRelative(path, directoryEnd);
    RemoveDots(rel);
    RemoveNameDotDotPairs(rel);
    if (hasRootDirectory) {
        size_t leading = 0;
        while (leading < rel.names.size() && IsDotDot(rel.names[leading])) {
            ++leading;
        }
        if (leading > 0) {
            rel.names.erase(rel.names.begin(),
                            rel.names.begin() + static_cast<std::ptrdiff_t>(leading));
            if (rel.names.empty()) {
                rel.trailing = false;
            }
        }
    }
    if (!rel.names.empty() && IsDotDot(rel.names.back())) {
        rel.trailing = false;
    }

    std::u16string result = root;
    for (size_t i = 0; i < rel.names.size(); ++i) {
        if (i > 0) {
            result.push_back(kBackslash);
        }
        result += rel.names[i];
    }
    if (rel.trailing && !rel.names.empty()) {
        result.push_back(kBackslash);
    }
    if (result.empty()) {
        result = u".";
    }
    return result;
}

std::vector<Element> Elements(const std::u16string& path) {
    std::vector<Element> elements;
    const size_t nameEnd = RootNameEnd(path);
    const size_t directoryEnd = RootDirectoryEnd(path, nameEnd);
    if (nameEnd > 0) {
        elements.push_back({Element::Kind::RootName, path.substr(0, nameEnd)});
    }
    if (directoryEnd > nameEnd) {
        elements.push_back({Element::Kind::RootDirectory, std::u16string(1, kBackslash)});
    }
    const RelativeNames rel = SplitRelative(path, directoryEnd);
    for (const std::u16string& name : rel.names) {
        elements.push_back({Element::Kind::Name, name});
    }
    if (rel.trailing) {
        elements.push_back({Element::Kind::Name, std::u16string()});
    }
    return elements;
}

std::u16string LexicallyRelative(const std::u16string& path, const std::u16string& base) {
    if (!SameRootName(RootName(path), RootName(base)) || IsAbsolute(path) != IsAbsolute(base) ||
        (!HasRootDirectory(path) && HasRootDirectory(base))) {
        return {};
    }
    const std::vector<Element> pathElements = Elements(path);
    const std::vector<Element> baseElements = Elements(base);
    size_t common = 0;
    while (common < pathElements.size() && common < baseElements.size() &&
           SameElement(pathElements[common], baseElements[common])) {
        ++common;
    }
    if (common == pathElements.size() && common == baseElements.size()) {
        return u".";
    }
    long count = 0;
    for (size_t i = common; i < baseElements.size(); ++i) {
        const Element& element = baseElements[i];
        if (element.kind != Element::Kind::Name || element.text.empty() || IsDot(element.text)) {
            continue;
        }
        count += IsDotDot(element.text) ? -1 : 1;
    }
    if (count < 0) {
        return {};
    }
    const bool nothingLeft = common == pathElements.size() || (common + 1 == pathElements.size() &&
                                                               pathElements[common].text.empty());
    if (count == 0 && nothingLeft) {
        return u".";
    }
    std::u16string result;
    for (long i = 0; i < count; ++i) {
        if (!result.empty()) {
            result.push_back(kBackslash);
        }
        result += u"..";
    }
    for (size_t i = common; i < pathElements.size(); ++i) {
        if (!result.empty()) {
            result.push_back(kBackslash);
        }
        result += pathElements[i].text;
    }
    return result;
}

}  // namespace exporter::windows_path
