#pragma once

namespace eng {
struct Touch;
}

class MyScrollView;

// What a scroll view tells its owner. A touch that stays within the tap
// distance ends as a click up, one that scrolled ends as a click cancel.
class MyScrollViewDelegate {
public:
    virtual ~MyScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(MyScrollView* view) = 0;
    // The view never zooms; the call is part of the interface only.
    virtual void scrollViewDidZoom(MyScrollView* view) = 0;
    virtual void scrollViewDidClickDown(MyScrollView* view, const eng::Touch& touch) = 0;
    virtual void scrollViewDidClickUp(MyScrollView* view, const eng::Touch& touch) = 0;
    virtual void scrollViewDidClickCancel(MyScrollView* view, const eng::Touch& touch) = 0;
};
