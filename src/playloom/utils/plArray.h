#pragma once

#include "playloom/plObject.h"

#include <any>
#include <map>
#include <string>
#include <vector>

/// A list that can be owned, and is emptied when it or its creator is released.
class plArray : public plObject {
    PL_CLASS(plArray, plObject);

public:
    std::vector<std::any> indexed;
    std::map<std::string, std::any> named;

private:
    void onRelease() override
    {
        indexed.clear();
        named.clear();
    }
};
