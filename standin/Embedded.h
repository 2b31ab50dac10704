#pragma once

#include <string_view>

namespace standin {

/// The text of a data table or of settings.json, built into the program.
std::string_view embeddedFile(std::string_view fileName);

}  // namespace standin
