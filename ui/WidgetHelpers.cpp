#include "ui/WidgetHelpers.h"

#include "platform/engine/Engine.h"

namespace UIUtils {

void BalanceTemplates(const Widget& slotTemplate, int amount, Widget& container) {
    const std::size_t wanted = amount > 0 ? static_cast<std::size_t>(amount) : 0;
    while (container.childCount() < wanted) container.AddChild(slotTemplate.Clone());
    while (container.childCount() > wanted) container.RemoveChild(container.childCount() - 1);
}

}  // namespace UIUtils

namespace Utils {

bool IsCursorOverUserInterface() {
    Scene* scene = Engine::ActiveScene();
    return scene && scene->canvas().IsPointerOverInterface();
}

}  // namespace Utils
