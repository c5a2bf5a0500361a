#pragma once

#include <cstdint>
#include <string>

namespace koz::server {

enum class Hair { Short, Curly, Long, Bob, Bun, Balding };
enum class Extra { None, Glasses, Beard, Moustache, Earrings };

// How a drawn person looks. Colours are 0xRRGGBB.
struct Looks {
    std::uint32_t background;
    std::uint32_t skin;
    std::uint32_t hair_colour;
    std::uint32_t shirt;
    Hair hair;
    Extra extra;
};

// Head and shoulders as a PNG file.
std::string DrawPortrait(const Looks& looks, int width, int height);

}  // namespace koz::server
