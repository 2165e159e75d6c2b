#include "platform/services/PurchaseService.h"

#include "platform/services/DesktopTestStore.h"

namespace {

// Never destroyed, like the video service: a scene ending during static destruction still
// takes its listener off.
std::unique_ptr<PurchaseService>& Installed() {
    static auto* installed = new std::unique_ptr<PurchaseService>();
    return *installed;
}

}  // namespace

PurchaseService& Purchases() {
    if (!Installed()) Installed() = std::make_unique<DesktopTestStore>();
    return *Installed();
}

void InstallPurchaseService(std::unique_ptr<PurchaseService> service) {
    Installed() = std::move(service);
}
