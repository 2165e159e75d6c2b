/*
 * Keeps a panel on the canvas in step with whether the store is asking. Update compares the two
 * and builds or removes the panel. The buttons only pass the answer to the store, so the panel
 * goes in a later Update and not inside its own click handler.
 */
#include "platform/services/DesktopStoreOverlay.h"

#include "platform/engine/Scene.h"
#include "platform/services/DesktopTestStore.h"

// The panel hangs in the canvas tree and its buttons capture this object, so it must not stay
// behind.
DesktopStoreOverlay::~DesktopStoreOverlay() {
    Remove();
}

void DesktopStoreOverlay::Update(float) {
    if (store.IsAsking() && !panel) Build();
    if (!store.IsAsking() && panel) Remove();
}

void DesktopStoreOverlay::Build() {
    Canvas& canvas = scene().canvas();
    Panel& overlay = canvas.root().AddChild<Panel>("storeOverlay");
    overlay.Stretch();
    overlay.backgroundColor = {0.05f, 0.05f, 0.08f, 0.97f};
    overlay.raycastTarget = true;  // nothing underneath takes presses while the store asks

    const StoreWording& wording = store.Wording();
    std::string question = wording.question;
    // Only the first {product} is replaced: "Buy {product}?" with "gold" asks "Buy gold?". A
    // question without it is shown as it stands.
    if (const std::size_t at = question.find("{product}"); at != std::string::npos)
        question.replace(at, std::string("{product}").size(), store.ProductAsked());
    Text& title = overlay.AddChild<Text>("title", wording.title);
    title.Place(70, 280, 400, 60);
    title.color = {1, 1, 1, 1};
    title.fontSize = 36;
    Text& product = overlay.AddChild<Text>("textProduct", question);
    product.Place(30, 360, 480, 60);
    product.color = {0.85f, 0.85f, 0.85f, 1};
    product.fontSize = 20;
    Text& note = overlay.AddChild<Text>("note", wording.note);
    note.Place(70, 420, 400, 40);
    note.color = {0.7f, 0.7f, 0.7f, 1};
    note.fontSize = 20;
    Button& confirm = overlay.AddChild<Button>("buttonConfirm", wording.confirm);
    confirm.Place(60, 560, 200, 70);
    confirm.onClick.AddListener([this] { store.Confirm(); });
    Button& cancel = overlay.AddChild<Button>("buttonCancel", wording.cancel);
    cancel.Place(280, 560, 200, 70);
    cancel.onClick.AddListener([this] { store.Cancel(); });

    canvas.Register("DesktopStoreOverlay/panel", overlay);
    canvas.Register("DesktopStoreOverlay/textProduct", product);
    canvas.Register("DesktopStoreOverlay/buttonConfirm", confirm);
    canvas.Register("DesktopStoreOverlay/buttonCancel", cancel);
    panel = WidgetHandle(&overlay);
}

void DesktopStoreOverlay::Remove() {
    // Children are removed by index, and siblings may have come or gone since Build, so the index
    // is read at the moment of removal.
    Widget* overlay = panel.get();
    if (!overlay || !overlay->parent()) return;
    overlay->parent()->RemoveChild(static_cast<size_t>(overlay->SiblingIndex()));
}
