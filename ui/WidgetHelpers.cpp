#include "ui/WidgetHelpers.h"

#include "platform/engine/Engine.h"
#include "ui/FixedText.h"

namespace UIUtils {

void BalanceTemplates(const Widget& slotTemplate, int amount, Widget& container) {
    const std::size_t wanted = amount > 0 ? static_cast<std::size_t>(amount) : 0;
    // A template lies outside the canvas, so a language switch does not reach it: a new slot
    // takes the current language's captions.
    while (container.childCount() < wanted) FixedText::Relabel(container.AddChild(slotTemplate.Clone()));
    while (container.childCount() > wanted) container.RemoveChild(container.childCount() - 1);
}

}  // namespace UIUtils

namespace Utils {

bool IsCursorOverUserInterface() {
    Scene* scene = Engine::ActiveScene();
    return scene && scene->canvas().IsPointerOverInterface();
}

}  // namespace Utils
