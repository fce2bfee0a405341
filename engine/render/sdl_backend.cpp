/*
 * Shows a draw list in an SDL window, either through a graphics card or with pixels drawn on the
 * processor. Create tries the card first and falls back to the window's surface when it gets no
 * renderer. The accelerated way copies changed texture pages to the card and sends each draw call
 * as triangles over a cleared window. The software way keeps the last frame, has Rasterize redraw
 * the changed parts and copies just those to the window. Both put the frame at the given corner
 * with bars around it.
 */
#include "engine/render/sdl_backend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/errors.h"
#include "engine/render/rasterizer.h"

namespace Engine {
namespace {

constexpr SDL_Color BarColor{0x14, 0x0f, 0x20, 0xff};
constexpr int BytesPerPixel = sizeof(Pixel);

// One overload for each SDL type, so that Owned serves them all.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

// Passes the pointer through without taking ownership. A null becomes an exception with SDL's last
// error, so call it directly on the result, before another SDL call can change that error.
template <class T>
T* Checked(T* made, const char* what) {
    if (!made) throw IOException(fmt::format("cannot make {}: {}", what, SDL_GetError()));
    return made;
}

SDL_Rect ToSdl(const Rect& rect) {
    const Vec2Int corner = rect.Min;
    const Vec2Int size = rect.Size();
    return {corner.x, corner.y, size.x, size.y};
}

// A pixel holds alpha in its top byte, then red, green and blue: 0xff140f20 gives red 0x14, green
// 0x0f, blue 0x20 and alpha 0xff.
SDL_Color ToSdl(Pixel pixel) {
    const auto channel = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// Adds the source as it is to the target times one minus the source's alpha. Colours must
// therefore come already multiplied by their alpha; plain ones would come out too bright at soft
// edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class AcceleratedBackend final : public SdlBackend {
public:
    explicit AcceleratedBackend(Owned<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}

    Vec2Int OutputSize() const override {
        Vec2Int size(0);
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    // A graphics card draws the whole frame: what a window shows after a present is not kept.
    void Present(DrawList& list, Vec2Int corner, std::span<const Rect>) override {
        Upload(list.Textures);
        // The clip of the last frame's final draw call is still set and would cut the background's
        // rectangle.
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SetColor(BarColor);
        SDL_RenderClear(renderer.get());
        const SDL_Rect frame = ToSdl(Rect::FromSize(corner, list.TargetSize()));
        // Full alpha, since a see-through background would let the bar colour mix in.
        SetColor(ToSdl(ToPixel(list.Background.WithAlpha(1))));
        SDL_RenderFillRect(renderer.get(), &frame);
        for (const DrawCall& call : list.Calls()) Draw(list, call, corner);
        SDL_RenderPresent(renderer.get());
    }

private:
    void SetColor(SDL_Color color) {
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    }

    Owned<SDL_Texture> MakeTexture(Vec2Int size) {
        Owned<SDL_Texture> texture(Checked(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                                           "a texture"));
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Brings the textures in line with the pages, one texture per page at the same index, which
    // Draw relies on. It must run before the draw calls.
    void Upload(TexturePages& source) {
        // A new edition drops all textures. As only changed areas are copied below, its pages must
        // report everything they hold as changed.
        if (std::exchange(edition, source.Edition()) != source.Edition()) textures.clear();
        for (std::size_t i = 0; i < source.Pages().size(); ++i) {
            TexturePages::Page& page = source.Pages()[i];
            if (i == textures.size()) textures.push_back(MakeTexture(page.Pixels.Size()));
            if (page.Changed.IsEmpty()) continue;
            // Taking the area also empties it in the page, so the same pixels are not sent again
            // next frame.
            const SDL_Rect changed = ToSdl(std::exchange(page.Changed, {}));
            // Starts at the first changed pixel but steps by the full page width, because the
            // area's rows lie inside the page's rows.
            SDL_UpdateTexture(textures[i].get(), &changed, page.Pixels.Row(changed.y) + changed.x,
                              page.Pixels.Width() * BytesPerPixel);
        }
    }

    // Sends one draw call as six vertices for each quad, without an index list. The unit-square
    // corners give both the place in the window and the place in the page: texels 64 to 128 of a
    // page 256 wide become 0.25 to 0.5.
    void Draw(const DrawList& list, const DrawCall& call, Vec2 corner) {
        static constexpr Vec2 TwoTriangles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        const auto page = static_cast<std::size_t>(call.Page);
        const Vec2 pageSize = list.Textures.Pages()[page].Pixels.Size();

        // Cleared rather than made anew, which keeps its memory from call to call.
        vertices.clear();
        for (const Quad& quad : std::span(list.Quads()).subspan(call.FirstQuad, call.QuadCount)) {
            for (const Vec2 point : TwoTriangles) {
                const Vec2 position = quad.Shape.Point(point) + corner;
                const Vec2 uv = glm::mix(quad.TexelFrom, quad.TexelTo, point) / pageSize;
                vertices.push_back({{position.x, position.y}, ToSdl(quad.Tint), {uv.x, uv.y}});
            }
        }
        const SDL_Rect clip = ToSdl({call.Clip.Min + corner, call.Clip.Max + corner});
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometry(renderer.get(), textures[page].get(), vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0);
    }

    // Declared before the textures, so it is destroyed after them: members go in reverse order,
    // and a texture must not be destroyed once its renderer is gone.
    Owned<SDL_Renderer> renderer;
    std::vector<Owned<SDL_Texture>> textures;
    std::uint32_t edition = 0;
    std::vector<SDL_Vertex> vertices;
};

class SoftwareBackend final : public SdlBackend {
public:
    explicit SoftwareBackend(SDL_Window* window) : window(window) {}

    Vec2Int OutputSize() const override { return {Surface()->w, Surface()->h}; }

    void Present(DrawList& list, Vec2Int corner, std::span<const Rect> changed) override {
        // The first frame, a new size or a part covering everything takes the full path, the only
        // one that paints the bars. Past it, the frame already has the list's size, as Rasterize
        // requires for parts.
        const Rect whole{Vec2(0), list.TargetSize()};
        const auto coversAll = [&](const Rect& part) { return part.Intersection(whole) == whole; };
        if (frame.Size() != list.TargetSize() || std::ranges::any_of(changed, coversAll)) {
            Rasterize(list, frame);
            SDL_Surface* source = SurfaceOfFrame();
            SDL_Surface* target = Surface();
            SDL_Rect place = ToSdl(Rect::FromSize(corner, frame.Size()));
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, BarColor.r, BarColor.g, BarColor.b));
            SDL_BlitSurface(source, nullptr, target, &place);
            SDL_UpdateWindowSurface(window);
            return;
        }
        parts.clear();
        // Rounded outwards, so that pixels touched only in part are redrawn too: 10.2 to 19.5
        // becomes 10 to 20.
        for (const Rect& changedPart : changed) {
            const Rect part =
                Rect{glm::floor(changedPart.Min), glm::ceil(changedPart.Max)}.Intersection(whole);
            if (!part.IsEmpty()) parts.push_back(part);
        }
        Rasterize(list, frame, parts);
        // Fetched after Rasterize, which may have moved the frame's pixels.
        SDL_Surface* source = SurfaceOfFrame();
        places.clear();
        for (const Rect& part : parts) {
            SDL_Rect from = ToSdl(part);
            places.push_back(ToSdl({part.Min + Vec2(corner), part.Max + Vec2(corner)}));
            // SDL writes the area really copied back into the last place, cut to the window, and
            // the update below uses that.
            SDL_BlitSurface(source, &from, Surface(), &places.back());
        }
        if (!places.empty())
            SDL_UpdateWindowSurfaceRects(window, places.data(), static_cast<int>(places.size()));
    }

private:
    // Asked for each time instead of stored, because a resize of the window makes the old surface
    // invalid.
    SDL_Surface* Surface() const { return Checked(SDL_GetWindowSurface(window), "a window surface"); }

    // Kept while the frame's pixels stay where they are: a new surface would cost SDL a new pixel format and
    // a new choice of how to copy it, on every frame.
    SDL_Surface* SurfaceOfFrame() {
        if (!frameSurface || frameSurface->pixels != frame.Row(0) || frameSurface->w != frame.Width() ||
            frameSurface->h != frame.Height()) {
            // The surface borrows the frame's pixels without copying them. Its format has no
            // alpha, so a blit overwrites the window instead of blending.
            frameSurface.reset(Checked(
                SDL_CreateRGBSurfaceWithFormatFrom(frame.Row(0), frame.Width(), frame.Height(), 32,
                                                   frame.Width() * BytesPerPixel, SDL_PIXELFORMAT_RGB888),
                "a frame"));
        }
        return frameSurface.get();
    }

    // Not owned: the window must outlive the backend.
    SDL_Window* window;
    Bitmap frame;
    Owned<SDL_Surface> frameSurface;
    std::vector<Rect> parts;
    std::vector<SDL_Rect> places;
};

// A driver that only imitates a graphics card is slower than drawing the frame ourselves.
bool IsImitated() {
    constexpr unsigned RendererName = 0x1f01;
    using GetString = const char* (*)(unsigned);
    // Without a current OpenGL context there is no driver name to ask for. This makes sense only
    // once the renderer exists.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(RendererName) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

// Without a render node or the device of a card with a driver of its own, OpenGL could only be imitated.
// Trying it anyway would leave the imitation's libraries mapped, some 65 MiB.
bool MayHaveGraphicsCard() {
    // With an error code, a missing folder gives an empty walk instead of an exception.
    std::error_code noFolderMeansNoCard;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", noFolderMeansNoCard)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", noFolderMeansNoCard);
}

// Null without a usable graphics card. A driver named in SDL_RENDER_DRIVER is taken at its word.
Owned<SDL_Renderer> OpenGraphicsCard(SDL_Window* window) {
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !MayHaveGraphicsCard()) return nullptr;
    Owned<SDL_Renderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A renderer that cannot do the premultiplied blend is turned down here, which is why
    // MakeTexture sets the same mode without a check. On each null return the renderer made so far
    // is destroyed.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && IsImitated()) return nullptr;
    return renderer;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(SDL_Window* window) {
    // Otherwise SDL would show the window's own pixels through a graphics driver, and load one even where
    // SDL_RENDER_DRIVER=software asks for none.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A rejected renderer is already gone when the software way starts, which matters because SDL
    // does not allow a window's surface to be used alongside a renderer.
    if (Owned<SDL_Renderer> renderer = OpenGraphicsCard(window)) {
        return std::make_unique<AcceleratedBackend>(std::move(renderer));
    }
    return std::make_unique<SoftwareBackend>(window);
}

}  // namespace Engine
