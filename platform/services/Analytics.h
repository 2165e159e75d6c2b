#pragma once
// The analytics service. The desktop edition sends nothing: it starts, says so and stays idle.
namespace Analytics {
void Initialize();
bool IsInitialized();
}  // namespace Analytics
