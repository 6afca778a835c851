#pragma once
// A picture as the program holds it: a backdrop, an image well's image, a
// bevel button's icon, a form drawn under a printed page, a window's picture.
// Pixels are 0xAARRGGBB, row by row; a picture read from a file keeps the
// file's path so a backend can hand the original to its own image code.

#include <cstdint>
#include <string>
#include <vector>

namespace kb::ui {

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::uint32_t fill = 0xFFFFFFFFu)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    bool isNull() const { return width_ == 0 || height_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }

    std::uint32_t pixel(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y) * width_ + x); }
    void setPixel(int x, int y, std::uint32_t argb) { pixels_.at(static_cast<std::size_t>(y) * width_ + x) = argb; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }

    // Pixels per point: 2 for a picture of a window on a screen scaled to
    // twice its size. The picture stands for pointWidth x pointHeight points.
    double devicePixelRatio() const { return dpr_; }
    void setDevicePixelRatio(double r) { dpr_ = r > 0 ? r : 1.0; }
    double pointWidth() const { return width_ / dpr_; }
    double pointHeight() const { return height_ / dpr_; }

    // Where the picture was read from ("" for one made in memory).
    const std::string& sourcePath() const { return sourcePath_; }
    void setSourcePath(const std::string& p) { sourcePath_ = p; }

private:
    int width_ = 0, height_ = 0;
    double dpr_ = 1.0;
    std::vector<std::uint32_t> pixels_;
    std::string sourcePath_;
};

} // namespace kb::ui
