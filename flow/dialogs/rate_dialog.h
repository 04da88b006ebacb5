// Asks for one to five stars. However it goes away without them, that counts as a skip.
#pragma once

#include <vector>

#include "framework/ui/ui_base.h"

namespace brightmere {

class Button;
class ButtonTouchEffect;
class RateStar;

class RateDialog final : public UIBase {
public:
    void UpdateStarUI(int starNum);
    void OnClickSubmitBtn();
    void OnClickCloseBtn() { CloseSelf(); }

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnShow(const UIArgs& args) override;

    std::vector<Handle<RateStar>> m_RateStars;
    /// Stands in for the submit button until a star is chosen.
    Handle<Button> m_SubmitDisableBtn;
    Handle<ButtonTouchEffect> m_SubmitBtn;
    Handle<ButtonTouchEffect> m_CloseBtn;
    int m_StarNum = 0;
    bool isRated = false;
};

}  // namespace brightmere
