#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Ref.h"

#include <string>

namespace tapgrove {

class ComponentType;

/// A call that data makes, such as a button's: {"call": "Menu.Open"}, for a method that the class lists with
/// `Fields::Method`. "target" names the object that has the component; without it the first such component in the
/// scene is called. The argument, if the method takes one, is "text" or "object".
class AuthoredCall {
public:
    static void Describe(Fields<AuthoredCall>& fields);

    /// Does nothing when there is no component to call.
    void Invoke() const;

    struct Callee {
        const ComponentType* type = nullptr;
        const CallableMethod* method = nullptr;
    };

private:
    Callee call;
    Ref<SceneObject> target;
    std::string text;
    Ref<SceneObject> object;
};

} // namespace tapgrove
