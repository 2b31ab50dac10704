#pragma once

#include <map>
#include <string>

namespace standin {

/// Compresses answers, and remembers the large ones: the program's wasm takes a noticeable moment.
class Gzip {
public:
    /// Whether bodies of this type get smaller; pictures and the like are compressed already.
    static bool suits(std::string_view contentType);

    std::string compress(const std::string& body);

private:
    std::map<std::string, std::string> _remembered;  ///< By the plain body.
};

}  // namespace standin
