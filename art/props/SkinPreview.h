#pragma once

#include "packer/Files.h"
#include "packer/Picture.h"

namespace art::props {

/// A skin with a game on it, with dice, marks and borne-off checkers where the table puts them. Throws on an
/// unknown name.
Picture drawSkinPreview(const Path& root, const std::string& name);

}  // namespace art::props
