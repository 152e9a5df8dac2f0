/*
 * Writes a JSON value as indented text, keeping an array or object on one line when it fits.
 * Format decides the shape: scalars and empty containers are written directly, other containers
 * are first tried flat through AppendFlat, and if that fails FormatArray or FormatObject splits
 * them and calls Format again for the children. FormatPacked ends that recursion for arrays of
 * scalars or of small scalar arrays. The column passed down tells how much of the current line is
 * already used.
 */
#include "host/scene/json_text.h"

namespace hostscene {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kWidth = 100;
constexpr size_t kIndent = 2;

std::string Scalar(const Json& value) {
    // Compact form with non-ASCII characters left as they are; the replace handler keeps invalid
    // UTF-8 from throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends the value on one line, with a space after every comma and colon;
// gives up (false) as soon as the line grows past `limit`.
bool AppendFlat(const Json& value, std::string& out, size_t limit) {
    if (value.is_array()) {
        out += "[";
        for (size_t i = 0; i < value.size(); ++i) {
            out += i ? ", " : "";
            if (!AppendFlat(value[i], out, limit)) {
                return false;
            }
        }
        out += "]";
    } else if (value.is_object()) {
        out += "{";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            out += (first ? "" : ", ") + Scalar(Json(it.key())) + ": ";
            if (!AppendFlat(it.value(), out, limit)) {
                return false;
            }
            first = false;
        }
        out += "}";
    } else {
        out += Scalar(value);
    }
    // The limit covers all of out, not just this value, and a false result leaves partial text
    // behind, so the caller must discard the string.
    return out.size() <= limit;
}

std::string Flat(const Json& value) {
    std::string out;
    AppendFlat(value, out, std::string::npos);
    return out;
}

// Arrays of scalars, or of short arrays of scalars (points, UVs), are packed
// several elements to a line.
bool IsPackable(const Json& array) {
    for (const Json& element : array) {
        // An inner array of 16 scalars still packs, one of 17 does not.
        if (element.is_object() || (element.is_array() && element.size() > 16)) {
            return false;
        }
        if (element.is_array()) {
            for (const Json& item : element) {
                if (item.is_structured()) {
                    return false;
                }
            }
        }
    }
    return true;
}

void Format(const Json& value, size_t indent, size_t column, std::string& out);

void FormatPacked(const Json& array, size_t indent, std::string& out) {
    std::string pad(indent + kIndent, ' ');
    std::string line;
    out += "[";
    for (size_t i = 0; i < array.size(); ++i) {
        std::string item = Flat(array[i]) + (i + 1 < array.size() ? "," : "");
        if (!line.empty() && pad.size() + line.size() + 1 + item.size() > kWidth) {
            out += "\n" + pad + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    out += "\n" + pad + line + "\n" + std::string(indent, ' ') + "]";
}

void FormatArray(const Json& array, size_t indent, std::string& out) {
    if (IsPackable(array)) {
        FormatPacked(array, indent, out);
        return;
    }
    std::string pad(indent + kIndent, ' ');
    out += "[";
    for (size_t i = 0; i < array.size(); ++i) {
        out += (i ? ",\n" : "\n") + pad;
        Format(array[i], indent + kIndent, pad.size(), out);
    }
    out += "\n" + std::string(indent, ' ') + "]";
}

void FormatObject(const Json& object, size_t indent, std::string& out) {
    std::string pad(indent + kIndent, ' ');
    out += "{";
    bool first = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::string key = Scalar(Json(it.key())) + ": ";
        out += (first ? "\n" : ",\n") + pad + key;
        Format(it.value(), indent + kIndent, pad.size() + key.size(), out);
        first = false;
    }
    out += "\n" + std::string(indent, ' ') + "}";
}

void Format(const Json& value, size_t indent, size_t column, std::string& out) {
    if (!value.is_structured() || value.empty()) {
        out += Scalar(value);
        return;
    }
    std::string flat;
    // One column is kept for a comma that may follow: at column 10 the flat text may take 89. The
    // first test keeps the unsigned subtraction from wrapping once a long key has used up the
    // line.
    if (column + 1 < kWidth && AppendFlat(value, flat, kWidth - column - 1)) {
        out += flat;
    } else if (value.is_array()) {
        FormatArray(value, indent, out);
    } else {
        FormatObject(value, indent, out);
    }
}

}  // namespace

std::string FormatJson(const nlohmann::ordered_json& value) {
    std::string out;
    Format(value, 0, 0, out);
    return out + "\n";
}

}  // namespace hostscene
