#pragma once
// A chooser of one text option. Its label shows the chosen option. A click opens the option
// list below it (Canvas handles the open list); choosing an option closes it.
#include <string>
#include <vector>

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

class Dropdown : public Selectable {
public:
    explicit Dropdown(std::string name = {});
    WidgetKind kind() const override { return WidgetKind::Dropdown; }
    std::string DisplayText() const override;

    const std::vector<std::string>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    // Empties the list; the value becomes 0 without notifying.
    void ClearOptions();

    int value() const { return value_; }
    // Clamps into [0, options - 1] (0 without options) and notifies only on change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool expanded() const { return expanded_; }
    // Window-pixel rect of option i in the open list (below the dropdown, one row each).
    Rect OptionRect(int index) const;

    Event<int> onValueChanged;

protected:
    std::unique_ptr<Widget> CloneSelf() const override {
        return std::unique_ptr<Widget>(new Dropdown(*this));
    }
    Dropdown(const Dropdown&) = default;

private:
    friend class Canvas;
    int Clamp(int value) const;
    void RefreshLabel();
    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
};
