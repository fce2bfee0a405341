// A vertical list of any length, drawn with only as many row objects as its viewport holds.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/ui/scroll_rect.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

// The part that does not depend on the type of the data.
class RecyclingList : public Component {
public:
    float ItemHeight = 100;
    // Rows made beyond those that the viewport holds.
    int BufferCount = 2;
    // The first data row stands at the bottom.
    bool StartFromBottom = false;

    void InitScroll(ScrollRect& scroll, Template rowTemplate);
    const std::vector<Node*>& Items() const { return itemPool; }
    void UpdateItems();

protected:
    // An index outside the data does not centre.
    void Fill(int count, std::function<void(Node& row, int index)> draw, int centerOnIndex);

private:
    void ResizePool();
    void ScrollTo(int centerOnIndex);
    int FirstIndexInView() const;
    void OnScroll();

    ScrollRect* scrollRect = nullptr;
    Template itemTemplate;
    std::vector<Node*> itemPool;
    std::function<void(Node&, int)> drawRow;
    int totalItemCount = 0, visibleItemCount = 0, topIndex = 0;
};

template <class T>
class ReusableScrollView : public RecyclingList {
public:
    void Init(std::vector<T> data, std::function<void(Node& row, int index, const T&)> onUpdate,
              int centerOnIndex) {
        dataList = std::move(data);
        Fill(
            static_cast<int>(dataList.size()),
            [this, onUpdate](Node& row, int index) { onUpdate(row, index, dataList[index]); }, centerOnIndex);
    }

private:
    std::vector<T> dataList;
};

}  // namespace Brackmoor::Game
