#pragma once
// A field reader for codec tests: plain values only; a reference path resolves to nothing and a
// template path loads nothing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace testsupport {

class ValueReader final : public eng::FieldReader {
public:
    void ResolveLater(const std::string&, std::function<void(eng::SceneObject*, std::string_view)>) override {
    }
    eng::SceneObject* LoadTemplate(const std::string&) override { return nullptr; }
};

}  // namespace testsupport
