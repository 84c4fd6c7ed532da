#pragma once

#include <gtest/gtest.h>

#include <ostream>

// The screens that a test of layout is played on: the art's own, a tablet's and a tall phone's.
namespace support {

struct Shape {
    const char* name;
    int width;
    int height;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << 'x' << shape.height; }
};

inline auto everyShape() {
    return testing::Values(Shape{"phone", 720, 1280}, Shape{"tablet", 768, 1024}, Shape{"tall", 1080, 2400});
}

/// Names each instance of a test after its shape.
inline std::string nameOf(const testing::TestParamInfo<Shape>& shape) {
    return shape.param.name;
}

}  // namespace support
