#include "platform/desktop/event_pump.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "engine/render/gl_window.h"
#include "engine/scene/pointer.h"

namespace tide {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> quit_signalled = false;

bool Ignored(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

}  // namespace

EventPump::EventPump(const GlWindow& window) : window_(window) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A game started with hang-ups ignored, as under nohup, outlives its terminal.
    if (signal == SIGHUP && Ignored(signal)) continue;
    std::signal(signal, [](int) { quit_signalled = true; });
  }
  // The click that raises the window is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventPump::Pump(Pointer& pointer) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const SDL_MouseButtonEvent& click = event.button;
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(event.window.event, pointer);
        break;
      case SDL_MOUSEMOTION:
        pointer.Move(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        pointer.Scroll(event.wheel.preciseY);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (click.button == SDL_BUTTON_LEFT) pointer.Press(ToScreen(click.x, click.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (click.button == SDL_BUTTON_LEFT) pointer.Release(ToScreen(click.x, click.y));
        break;
    }
  }
}

bool EventPump::QuitRequested() const { return closed_ || quit_signalled; }

Vec2 EventPump::ToScreen(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.Handle(), &width, &height);
  return Vec2(x, height - y) * window_.PixelSize() / Vec2(width, height);
}

void EventPump::OnWindowEvent(int kind, Pointer& pointer) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized_ = true;
      // The finger lifts off the screen, so that it sets off no button on the way.
      if (pointer.Held()) pointer.Release(Vec2(-1));
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimized_ = false;
      break;
  }
}

}  // namespace tide
