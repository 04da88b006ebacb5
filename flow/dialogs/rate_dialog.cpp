/*
 * Holds one rating, m_StarNum, which the stars set and the submit button reads. Each star gets its
 * number and a callback to UpdateStarUI, which redraws the row and swaps the two submit buttons. A
 * submit records the result and sets isRated, and OnDestroy reads that flag to decide whether a
 * skip must be recorded.
 */
#include "flow/dialogs/rate_dialog.h"

#include "engine/scene/fields.h"
#include "flow/dialogs/rate_star.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "framework/data/data_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "sdk/core/rate_review_manager.h"

namespace brightmere {
namespace {

using sdk::RateResult;
using sdk::RateReviewManager;

constexpr int FullRating = 5;

}  // namespace

void RateDialog::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields("m_RateStars", m_RateStars);
    fields.Required("m_SubmitDisableBtn", m_SubmitDisableBtn);
    fields.Required("m_SubmitBtn", m_SubmitBtn);
    fields.Required("m_CloseBtn", m_CloseBtn);
}

void RateDialog::OnCreate() {
    m_SubmitBtn->AddListener([this] { OnClickSubmitBtn(); });
    m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
    int index = 0;
    // Numbers start at 1 in the order of the list, so a star's number is also how many stars to
    // light.
    for (const auto& star : m_RateStars) star->Init(++index, [this](int starNum) { UpdateStarUI(starNum); });
}

void RateDialog::OnShow(const UIArgs& /*args*/) {
    UpdateStarUI(0);
    AnalyticController::TrackRateShow();
}

void RateDialog::UpdateStarUI(int starNum) {
    m_StarNum = starNum;
    int index = 0;
    // With starNum 3, stars 1 to 3 are lit and the later ones are not. With 0 none is.
    for (const auto& star : m_RateStars) star->UpdateUI(++index <= starNum);
    m_SubmitBtn->GetObject().SetActive(starNum > 0);
    m_SubmitDisableBtn->GetObject().SetActive(starNum <= 0);
}

void RateDialog::OnClickSubmitBtn() {
    if (m_StarNum <= 0) return;
    // Must be set before the dialog is destroyed, or OnDestroy would record a skip after the real
    // rating.
    isRated = true;
    AnalyticController::TrackRateSubmit(m_StarNum);
    // Five stars give FullStar, and one to four give NotFullStar.
    RateReviewManager::SetRated(m_StarNum >= FullRating ? RateResult::FullStar : RateResult::NotFullStar,
                                DataManager::LevelId(), /*feedback=*/false);
    CloseSelf();
}

void RateDialog::OnDestroy() {
    if (!isRated) RateReviewManager::SetRated(RateResult::Skip, DataManager::LevelId(), /*feedback=*/true);
    AnalyticController::TrackRateClose();
}

}  // namespace brightmere
