/*
 * Shows a long list through a small pool of rows that are moved and redrawn as the content
 * scrolls. InitScroll has to run before Fill, which sizes the content and the pool, scrolls, and
 * draws the rows from topIndex on. After that, a scroll event redraws only when the first row in
 * view changes.
 */
#include "game/ui/widgets/reusable_scroll_view.h"

#include <algorithm>

namespace Brackmoor::Game {

void RecyclingList::InitScroll(ScrollRect& scroll, Template rowTemplate) {
    scrollRect = &scroll;
    itemTemplate = std::move(rowTemplate);
    scroll.OnValueChanged.Add(*this, [this](Vec2) { OnScroll(); });
}

void RecyclingList::Fill(int count, std::function<void(Node&, int)> draw, int centerOnIndex) {
    totalItemCount = count;
    drawRow = std::move(draw);
    // A viewport of 450 with rows of 100 holds 5, and 2 spare rows make 7.
    visibleItemCount =
        static_cast<int>(std::ceil(scrollRect->Viewport().Height() / ItemHeight)) + BufferCount;
    // Set before ScrollTo and FirstIndexInView, which both read this height.
    scrollRect->Content().SetHeight(ItemHeight * static_cast<float>(count));
    ResizePool();
    ScrollTo(centerOnIndex);
    // Drawn even if the index is unchanged, because the data may be new and OnScroll would skip
    // it.
    topIndex = FirstIndexInView();
    UpdateItems();
}

void RecyclingList::ResizePool() {
    while (std::ssize(itemPool) > visibleItemCount) {
        itemPool.front()->Destroy();
        itemPool.erase(itemPool.begin());
    }
    while (std::ssize(itemPool) < visibleItemCount)
        itemPool.push_back(&itemTemplate.Instantiate(&scrollRect->Content().GetNode()));
}

void RecyclingList::ScrollTo(int centerOnIndex) {
    const float viewHeight = scrollRect->Viewport().Height();
    const float travel = scrollRect->Content().Height() - viewHeight;
    scrollRect->StopMovement();
    if (centerOnIndex >= 0 && centerOnIndex < totalItemCount && travel > 0) {
        // Brings the row's middle to the view's middle: for 20 rows of 100 in a view of 500, row
        // 10 gives (1050 - 250) / 1500, about 0.53.
        const float along = std::clamp(
            ((static_cast<float>(centerOnIndex) + 0.5f) * ItemHeight - viewHeight / 2) / travel, 0.0f, 1.0f);
        scrollRect->SetVerticalNormalizedPosition(StartFromBottom ? along : 1 - along);
    } else {
        // A list that has become shorter must not stay scrolled past its end.
        scrollRect->SetVerticalNormalizedPosition(
            StartFromBottom ? 0 : std::clamp(scrollRect->NormalizedPosition().y, 0.0f, 1.0f));
    }
}

// The pool starts at the first row in view, and its spare rows cover the far edge.
int RecyclingList::FirstIndexInView() const {
    const RectTransform& content = scrollRect->Content();
    const float fromTop = content.AnchoredPosition().y;
    const float passed =
        StartFromBottom ? content.Height() - fromTop - scrollRect->Viewport().Height() : fromTop;
    // The upper limit keeps the whole pool on data: 20 items and 7 rows stop at 13.
    return std::clamp(static_cast<int>(std::floor(passed / ItemHeight)), 0,
                      std::max(0, totalItemCount - visibleItemCount));
}

void RecyclingList::OnScroll() {
    const int first = FirstIndexInView();
    if (std::exchange(topIndex, first) != first) UpdateItems();
}

void RecyclingList::UpdateItems() {
    for (int index = topIndex; Node * row : itemPool) {
        row->SetActive(index < totalItemCount);
        if (row->ActiveSelf()) {
            // From the bottom, index 0 of 20 stands at place 19.
            const int place = StartFromBottom ? totalItemCount - 1 - index : index;
            RectTransform::Of(*row).StretchAcross(Alignment::Top, -ItemHeight * static_cast<float>(place),
                                                  ItemHeight);
            drawRow(*row, index);
        }
        ++index;
    }
}

}  // namespace Brackmoor::Game
