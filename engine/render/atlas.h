// The baked sprite atlases. Each is read on first use and kept for the life of the program.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace Engine {

class Atlas {
public:
    // Reads an atlas description. Throws, naming the file, when it is damaged or one of its pages is missing.
    explicit Atlas(const std::filesystem::path& file);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Throws, naming what is wrong, unless there are baked atlases and all of them can be read.
    static void CheckBaked();
    // The baked atlas of that name, or null.
    static const Atlas* Find(std::string_view name);

    const std::string& Name() const { return name; }
    const std::deque<Sprite>& Sprites() const { return sprites; }
    // Null when the atlas has no such sprite.
    const Sprite* GetSprite(std::string_view spriteName) const;

private:
    std::string name;
    std::deque<Sprite> sprites;
    std::map<std::string_view, const Sprite*> spritesByName;
};

// The sprite of that name in any baked atlas, or null.
const Sprite* FindSprite(std::string_view name);
// The same for a sprite that must exist; throws an error that names it.
const Sprite* RequireSprite(std::string_view name);

}  // namespace Engine
