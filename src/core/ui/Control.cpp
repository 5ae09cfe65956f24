/*
 * Treats a picture and its hit area as one thing by passing each operation on to both nodes.
 * Either may be missing and is then passed over. The methods are const because they change the
 * nodes and not the control, and those that return it can be chained.
 */
#include "core/ui/Control.h"

namespace {

template <class Operation>
const Control& onBothNodes(const Control& control, Operation operation)
{
    if (control.art)
        operation(*control.art);
    if (control.input)
        operation(*control.input);
    return control;
}

} // namespace

const Control& Control::at(double x, double y) const
{
    return onBothNodes(*this, [&](lmSceneNode& node) { node.at(x, y); });
}

const Control& Control::center() const
{
    return onBothNodes(*this, [](lmSceneNode& node) { node.center(); });
}

const Control& Control::setVisible(bool visible) const
{
    return onBothNodes(*this, [&](lmSceneNode& node) { node.setVisible(visible); });
}

// Art goes to art and input to input. A half whose counterpart the pane lacks is left where it
// was.
const Control& Control::attach(const Control& pane) const
{
    if (art && pane.art)
        art->attach(*pane.art);
    if (input && pane.input)
        input->attach(*pane.input);
    return *this;
}

const Control& Control::attach(plName artLayer, plName inputLayer) const
{
    if (art)
        art->attach(artLayer);
    if (input)
        input->attach(inputLayer);
    return *this;
}

void Control::detach() const
{
    onBothNodes(*this, [](lmSceneNode& node) { node.detach(); });
}

void Control::release() const
{
    // The binding goes before the nodes, while the hit area still exists.
    if (binding)
        binding->release();
    onBothNodes(*this, [](lmSceneNode& node) { node.release(); });
}
