#pragma once

#include "playloom/plElement.h"

#include <vector>

/// Marks an element with tags, and finds the elements that carry one.
class plTagT : public plTool, public IRecyclable {
    PL_DECLARE_CLASS(plTagT, plTool);

public:
    void add(plName tag);
    bool check(plName tag) const;
    void remove(plName tag);
    void clear();

    /// The live list of the elements that carry the tag, in order of tagging.
    static const plRoster<plElement*>& getObjects(plName tag);

    template <class Result, class... Parameters>
    static plReplies<Result> announce(plName tag, const plSelector<Result(Parameters...)>& name,
                                      plArgument<Parameters>... arguments)
    {
        return plGather<Result>(getObjects(tag),
                                [&](plElement* tagged) { return tagged->callMethod(name, arguments...); });
    }

private:
    struct Mark {
        plName tag;
        plTicket ticket;
    };

    void onRecycle() override { clear(); }

    std::vector<Mark> marks_;
};
