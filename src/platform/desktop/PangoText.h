#pragma once

#include <filesystem>
#include <memory>

#include "platform/TextRasterizer.h"

namespace platform {

/// Text set by Pango and drawn by Cairo, with the program's own fonts and none of the machine's:
/// those are hidden from the whole process once one of these is made.
class PangoText final : public TextRasterizer {
public:
    /// Throws `std::runtime_error` when the folder holds no fonts.
    explicit PangoText(const std::filesystem::path& fontFolder);
    ~PangoText() override;

    TextMetrics measure(const TextBlock& block) override;
    TextPicture draw(const TextBlock& block, const TextPaint& paint) override;
    float caretX(const TextBlock& block, size_t byteOffset) override;

private:
    struct Fonts;
    class Layout;

    static const Fonts& fontsOf(const std::filesystem::path& fontFolder);

    /// Shared by every instance for the same folder, and kept for the life of the process.
    const Fonts* _fonts;
};

}  // namespace platform
