/*
 * Draws each frame in two steps: the cameras into multisampled canvases, then the finished picture
 * and the overlays into the window. DrawCameras has to come first, since it sets the size and the
 * picture that DrawWindow reads. Cameras with a target are drawn before those on the screen, each
 * camera laying down its meshes and then its flats through the one Painter. The instance, batch
 * and quad buffers are shared by all views, so they are emptied or built anew for each use.
 */
#include "engine/render/scene_renderer.h"

#include <SDL_image.h>

#include <list>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Even on software GL, multisampling costs little more than a filter over the finished picture.
constexpr int kSamples = 4;

// The members of a roster by rising order, and in the roster's order where that is equal.
template <class T>
std::vector<T*> InOrder(Roster<T>& roster) {
  std::vector<T*> members;
  roster.ForEach([&](T& member) { members.push_back(&member); });
  std::ranges::stable_sort(members, {}, &T::order);
  return members;
}

std::vector<FlatRenderer*> FlatsInView(const Camera& camera) {
  struct Seen {
    FlatRenderer* flat;
    float distance;
  };
  std::vector<Seen> seen;
  const Vec2 middle = camera.ViewportSize() * 0.5f;
  camera.GetWorld().Use<FlatScene>().flats.ForEach([&](FlatRenderer& flat) {
    if (!(flat.layers & camera.layers)) return;
    const Vec3 point = camera.WorldToScreen(flat.Owner().Position());
    const Vec3 scale = glm::abs(flat.Owner().Scale());
    const float reach = flat.Radius() * std::max({scale.x, scale.y, scale.z});
    // How far the point lies outside the viewport on each axis, negative inside it. With a width
    // of 800, x = 850 gives |850 - 400| - 400 = 50, so a flat that reaches 60 pixels stays in.
    const Vec2 beyond = glm::abs(Vec2(point) - middle) - middle;
    if (std::max(beyond.x, beyond.y) <= reach * camera.PixelsPerUnit()) {
      seen.push_back({&flat, point.z});
    }
  });
  std::ranges::stable_sort(seen, {},
                           [](const Seen& s) { return std::pair(s.flat->order, -s.distance); });
  std::vector<FlatRenderer*> flats;
  flats.reserve(seen.size());
  for (const Seen& s : seen) flats.push_back(s.flat);
  return flats;
}

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// What cameras of one size draw into.
struct Surface {
  Surface(const Vec2& size) : canvas(size.x, size.y, kSamples), picture(size.x, size.y) {}

  GlCanvas canvas;
  GlTexture picture;
  bool used = false;
};

}  // namespace

class SceneRenderer::Passes {
 public:
  void DrawCameras(World& world) {
    // At least one pixel, as the overlays' transform divides by it.
    size = glm::max(world.screen.size, 1.0f);
    painter.BeginFrame();
    // Drops the surfaces that the last frame did not use and clears the mark on the others, to be
    // set again by BindSurface.
    surfaces_.remove_if([](Surface& surface) { return !std::exchange(surface.used, false); });

    std::vector<Camera*> on_screen;
    for (Camera* camera : InOrder(world.Use<CameraScene>().cameras)) {
      camera->target ? DrawToTarget(*camera) : on_screen.push_back(camera);
    }
    screen_ = DrawToScreen(on_screen);
  }

  void DrawWindow(World& world) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    screen_ ? painter.PaintPicture(*screen_) : Clear(kBlack);
    DrawOverlays(world);
  }

  Painter painter;
  Vec2 size{1};

 private:
  Surface& BindSurface(const Vec2& wanted) {
    const Vec2 pixels = glm::floor(wanted);
    auto found = std::ranges::find(surfaces_, pixels, [](auto& s) { return s.canvas.Size(); });
    // Cameras of one size can share a canvas, because each user resolves it before the next one
    // binds it.
    Surface& surface = found != surfaces_.end() ? *found : surfaces_.emplace_back(pixels);
    surface.used = true;
    surface.canvas.Bind();
    return surface;
  }

  void DrawToTarget(const Camera& camera) {
    Surface& surface = BindSurface(camera.ViewportSize());
    Clear(camera.background);
    // Textures start with their top row.
    DrawView(camera, Compose(Vec3(0), kNoRotation, {1, -1, 1}));
    surface.canvas.Resolve(painter.Upload(*camera.target));
  }

  // The picture of the cameras that draw onto the screen, or none when no camera does.
  const GlTexture* DrawToScreen(const std::vector<Camera*>& cameras) {
    if (cameras.empty()) return nullptr;
    Surface& surface = BindSurface(size);
    // Only the first camera's background shows; the later ones draw over its picture without
    // clearing the colour.
    Clear(cameras.front()->background.WithAlpha(1));
    for (const Camera* camera : cameras) DrawView(*camera, Mat4(1));
    surface.canvas.Resolve(surface.picture);
    return &surface.picture;
  }

  void DrawView(const Camera& camera, const Mat4& flip) {
    World& world = camera.GetWorld();
    instances_.clear();
    world.Use<MeshScene>().sources.ForEach([&](const MeshSource& source) {
      if (source.layers & camera.layers) source.Emit(instances_);
    });
    batch_.Build(instances_, camera.ViewProjection(), world.Use<LightScene>().For(camera.layers));
    // Each view starts with fresh depth, so a later camera lies on top of earlier ones, and with
    // no pixel marked as shadowed.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The batch was built with the camera's projection, so only the flip is left to apply; the
    // flats below need both.
    painter.PaintMeshes(batch_, flip);
    DrawFlats(camera, flip * camera.ViewProjection());
  }

  void DrawFlats(const Camera& camera, const Mat4& transform) {
    const std::vector<FlatRenderer*> flats = FlatsInView(camera);
    for (std::size_t i = 0; i < flats.size(); ++i) {
      FlatRenderer& flat = *flats[i];
      flat.Guard([&] { flat.Emit(quads_, camera.PixelsPerUnit()); });
      // Neighbours with the same depth test are gathered into one paint: on, on, off makes two.
      // Only neighbours may join, or the drawing order would change.
      if (i + 1 < flats.size() && flats[i + 1]->depth_test == flat.depth_test) continue;
      painter.PaintQuads(quads_, transform, flat.depth_test);
      quads_.Clear();
    }
  }

  void DrawOverlays(World& world) {
    for (Overlay* overlay : InOrder(world.Use<FlatScene>().overlays)) {
      overlay->Guard([&] { overlay->Emit(quads_); });
    }
    // Maps pixels to clip space: at a width of 800, x = 0 goes to -1 and 800 to 1.
    painter.PaintQuads(quads_, Compose({-1, -1, 0}, kNoRotation, Vec3(2.0f / size, 1)), false);
    quads_.Clear();
  }

  // A list, because screen_ points into a surface and must stay valid when others are added or
  // removed.
  std::list<Surface> surfaces_;
  const GlTexture* screen_ = nullptr;
  std::vector<MeshInstance> instances_;
  MeshBatch batch_;
  QuadList quads_;
};

SceneRenderer::SceneRenderer() : passes_(std::make_unique<Passes>()) {}

// Defined here because the header only declares Passes, and unique_ptr needs the whole class to
// delete it.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(World& world) {
  DrawCameras(world);
  DrawWindow(world);
}

void SceneRenderer::DrawCameras(World& world) { passes_->DrawCameras(world); }

void SceneRenderer::DrawWindow(World& world) { passes_->DrawWindow(world); }

const RenderStats& SceneRenderer::Stats() const { return passes_->painter.Stats(); }

void SceneRenderer::Finish() { glFinish(); }

std::unique_ptr<Texture> SceneRenderer::Capture() const {
  auto picture = std::make_unique<Texture>(passes_->size.x, passes_->size.y);
  const int height = picture->Height();
  const std::span<std::uint8_t> pixels = picture->EditRows(0, height);
  glReadPixels(0, 0, picture->Width(), height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL gives the bottom row first. Of 5 rows, 0 and 4 swap, then 1 and 3, and 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    std::ranges::swap_ranges(picture->EditRows(row, 1), picture->EditRows(height - 1 - row, 1));
  }
  return picture;
}

void SceneRenderer::Screenshot(const std::string& path) const {
  const std::unique_ptr<Texture> picture = Capture();
  // The surface borrows the picture's pixels, so it is declared after the picture and freed before
  // it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture->EditRows(0, picture->Height()).data(),
                                         picture->Width(), picture->Height(), 32,
                                         picture->RowBytes(), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace tide
