#pragma once

#include "playloom/plObject.h"

class plElement;

/// One facility of one element, which makes it on first use and releases it before its other children.
class plTool : public plObject {
    PL_DECLARE_CLASS(plTool, plObject);

public:
    /// Null once the tool is released.
    plElement* element() const;

    plName handle() const { return handle_; }
    /// An element releases its heavier tools first.
    double orderWeight() const { return orderWeight_; }

protected:
    void _release() override;
    void _recycle() override;

private:
    friend class plElement;

    void leaveToolTable();

    plName handle_;
    double orderWeight_ = 1;
};
