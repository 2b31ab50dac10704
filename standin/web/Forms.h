#pragma once

#include <string_view>

#include "platform/Types.h"

namespace standin {

/// The fields of a form-encoded or multipart body, as far as it makes sense. Other bodies have none.
platform::Fields formFields(std::string_view contentType, std::string_view body);

}  // namespace standin
