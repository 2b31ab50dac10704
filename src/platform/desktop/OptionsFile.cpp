/*
 * Keeps the options in memory and mirrors them in one file: a fixed first line, then all values
 * form-encoded on the second. The constructor loads the file, `get` reads memory alone, and `set`
 * writes the file before it changes memory.
 */
#include "platform/desktop/OptionsFile.h"

#include "platform/Url.h"
#include "platform/desktop/File.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;

constexpr std::string_view FIRST_LINE = "brindel options 1\n";

std::string fileText(const Values& values) {
    return std::string(FIRST_LINE) + url::encodeForm({values.begin(), values.end()}) + "\n";
}

/// A file is sound when it is exactly what its values would be written as.
Values parse(std::string_view text) {
    // A missing file arrives here as empty text, for which `substr` would throw.
    if (text.size() <= FIRST_LINE.size()) return {};
    const Fields fields = url::decodeForm(text.substr(FIRST_LINE.size(), text.size() - FIRST_LINE.size() - 1));
    Values values(fields.begin(), fields.end());
    // The first line was skipped unread; this comparison catches a wrong one, as well as repeated
    // or unsorted keys.
    return fileText(values) == text ? values : Values{};
}

}  // namespace

OptionsFile::OptionsFile(std::filesystem::path path)
    : _path(std::move(path)), _values(parse(readFile(_path).value_or(""))) {}

std::optional<std::string> OptionsFile::get(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

bool OptionsFile::set(const std::string& key, const std::string& value) {
    Values changed = _values;
    changed[key] = value;
    // An unchanged value succeeds without a write, and a failed write leaves the old values in
    // memory.
    if (changed != _values && !replaceFile(_path, fileText(changed))) return false;
    _values = std::move(changed);
    return true;
}

}  // namespace platform
