#pragma once

#include "lumaform/Messages.h"
#include "platform/display/Container.h"
#include "playloom/plElement.h"

#include <memory>
#include <utility>
#include <vector>

/// Watches the nodes brought to the front while it lives (the innermost one, when they nest): each node's content is
/// tracked (see `platform::DisplayObject::track`), also one that has no parent yet, and each container it goes on top
/// of is listed once.
class lmRestacking {
public:
    lmRestacking() : outer_(std::exchange(open_, this)) {}
    lmRestacking(const lmRestacking&) = delete;
    lmRestacking& operator=(const lmRestacking&) = delete;
    ~lmRestacking() { open_ = outer_; }

    const std::vector<platform::Container*>& containers() const { return containers_; }

private:
    friend class lmSceneNode;

    void note(platform::DisplayObject& content);

    static inline lmRestacking* open_ = nullptr;
    lmRestacking* outer_;
    std::vector<platform::Container*> containers_;
};

/// One display object, its content, wrapped in an element. It stands at its own position plus its scene tool's node
/// offset. While it has no content, as after its release, every operation on it is harmless.
class lmSceneNode : public plElement {
    PL_DECLARE_CLASS(lmSceneNode, plElement);

public:
    plName nid() const { return nid_; }

    platform::DisplayObject* content() const { return content_; }
    /// The new content is neither placed nor attached yet.
    virtual void setContent(std::unique_ptr<platform::DisplayObject> content);
    platform::Container* parent() const { return content_ ? content_->parent() : nullptr; }

    /// The position as it was given, before the offset and the centring.
    double x() const { return x_; }
    double y() const { return y_; }
    lmSceneNode& setX(double x);
    lmSceneNode& setY(double y);
    lmSceneNode& at(double x, double y) { return setX(x).setY(y); }

    /// The scale as it was last given. A negative one mirrors.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    lmSceneNode& setScaleX(double scale);
    lmSceneNode& setScaleY(double scale);
    lmSceneNode& setScale(double scale) { return setScaleX(scale).setScaleY(scale); }

    /// The unsigned size as drawn. Setting it stretches the content and leaves `scaleX` and `scaleY` alone.
    double width() const { return content_ ? content_->width() : 0; }
    double height() const { return content_ ? content_->height() : 0; }
    lmSceneNode& setWidth(double width);
    lmSceneNode& setHeight(double height);

    /// Radians, clockwise.
    double rotation() const { return content_ ? content_->rotation : 0; }
    double alpha() const { return content_ ? content_->alpha : 0; }
    bool visible() const { return content_ && content_->visible; }
    lmSceneNode& setRotation(double radians) { return write(&platform::DisplayObject::rotation, radians); }
    lmSceneNode& setAlpha(double alpha) { return write(&platform::DisplayObject::alpha, alpha); }
    lmSceneNode& setVisible(bool visible) { return write(&platform::DisplayObject::visible, visible); }

    /// From now on the position is that of the content's middle.
    lmSceneNode& center();
    virtual lmSceneNode& refresh();

    /// Each puts the content on top of whatever its new parent holds, also when it was there already.
    lmSceneNode& attach(plName layerName);
    lmSceneNode& attach(lmSceneNode& parentNode);
    lmSceneNode& attach(platform::Container& container);
    /// Within an `lmRestacking`, also tracks its content and lists the container.
    lmSceneNode& bringToFront();
    lmSceneNode& detach();

    /// Shows a display object that is no node on top of the content, which must be a container. It is not owned.
    void addChild(platform::DisplayObject& child);

protected:
    template <class Content, class... Arguments>
    Content& makeContent(Arguments&&... arguments)
    {
        setContent(std::make_unique<Content>(std::forward<Arguments>(arguments)...));
        return static_cast<Content&>(*content_);
    }

    /// For content that is a managed object of this node's own making.
    void borrowContent(platform::DisplayObject* content);
    void dropContent() { borrowContent(nullptr); }

    template <class Value>
    lmSceneNode& write(Value platform::DisplayObject::*field, Value value)
    {
        if (content_)
            content_->*field = value;
        return *this;
    }

    bool centered() const { return centered_; }
    platform::Point nodeOffset() const;

    template <class... Parameters>
    void callOwner(const plSelector<void(Parameters...)>& name, plArgument<Parameters>... arguments)
    {
        if (plElement* element = owner())
            element->callMethod(name, arguments...);
    }

    /// True when placing the content again with the same offset cannot move it: when its place follows from the
    /// position and the offset alone, which only the node's own setters change.
    virtual bool placedByOffsetAlone() const { return false; }

    /// Called only while there is content.
    virtual void placeX();
    virtual void placeY();
    /// The layer of this node's own display list.
    virtual lmSceneNode* findLayer(plName name) const;

    void _create() override;
    void _release() override;
    void _recycle() override;

private:
    friend class plSceneT;

    PL_METHOD(void, onUpdateOffset)();
    plElement* owner() const;
    /// Tells the tool that its nodes must be placed again at the next offset, whether it changes or not.
    void unsettleTool();
    void leaveTool();
    void forgetPlace();

    /// Null for a layer.
    plSceneT* tool_ = nullptr;
    platform::DisplayObject* content_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    bool centered_ = false;
    plName nid_;
    /// The text of `nid_` for a node that was given no id.
    std::string madeUpId_;
    std::unique_ptr<platform::DisplayObject> ownedContent_;
};
