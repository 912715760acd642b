#include "platform/desktop/display.h"

#include <GLES3/gl3.h>

#include "platform/ui/drawing/painter.h"

namespace fm {

struct Display::Painters {
  Painter interface{[](const Camera&) { return nullptr; }};
};

Display::Display(const WindowOptions& options) : window_(options), painters_(std::make_unique<Painters>()) {}

Display::~Display() = default;

void Display::Draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  painters_->interface.DrawInterface();
}

void Display::OnSceneBuilt() { painters_->interface.ForgetPictures(); }

}  // namespace fm
