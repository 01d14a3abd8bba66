#include "game/rivals/HWPInfo.h"

#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/render/Texture.h"
#include "game/rivals/Character.h"

namespace game {

namespace {

const eng::Texture* Loaded(const std::string& path, std::string& loadedPath,
                           std::shared_ptr<eng::Texture>& tex) {
    if (path.empty()) return nullptr;
    // Reloads when the path differs from the one loaded last. An empty path has already returned
    // and leaves the cached texture in place, so setting the former path again needs no load.
    if (!tex || loadedPath != path) {
        tex = eng::Texture::Load(path);
        loadedPath = path;
    }
    return tex.get();
}

}  // namespace

const eng::Texture* HWPInfo::IconTexture() {
    return Loaded(m_Icon, iconPath_, icon_);
}

const eng::Texture* HWPInfo::ArrowTexture() {
    return Loaded(arrow.ArrowIcon, arrowPath_, arrowIcon_);
}

}  // namespace game

namespace eng {

namespace {

using Info = game::HWPInfo;
// A key's reader: a plain function per member (a std::function of a lambda per value type would bring
// its vtable and type name into the web page for each).
using Reader = void (*)(Info&, const nlohmann::json&, FieldReader&);

template <auto Member>
void ReadMember(Info& i, const nlohmann::json& j, FieldReader& r) {
    auto& field = i.*Member;
    FieldCodec<std::remove_reference_t<decltype(field)>>::Read(field, j, r);
}

template <auto Member>
void ReadArrowMember(Info& i, const nlohmann::json& j, FieldReader& r) {
    auto& field = i.arrow.*Member;
    FieldCodec<std::remove_reference_t<decltype(field)>>::Read(field, j, r);
}

template <auto Member>
std::pair<const char*, Reader> Key(const char* name) {
    return {name, &ReadMember<Member>};
}

template <auto Member>
std::pair<const char*, Reader> ArrowKey(const char* name) {
    return {name, &ReadArrowMember<Member>};
}

void ReadKeys(Info& info, const nlohmann::json& j, FieldReader& r,
              const std::vector<std::pair<const char*, Reader>>& keys, const char* what) {
    if (!j.is_object()) throw FieldError(std::string("expected ") + what);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Reader* read = nullptr;
        for (const auto& [name, fn] : keys)
            if (it.key() == name) read = &fn;
        if (!read) {
            std::string known;
            for (const auto& k : keys) known += std::string(known.empty() ? "" : ", ") + k.first;
            throw FieldError(it.key() + ": unknown key; known: " + known);
        }
        try {
            (*read)(info, *it, r);
        } catch (const FieldError& e) {
            // Each nesting level puts its own key in front, so a bad size inside arrow is reported
            // as "arrow: size: ...".
            throw FieldError(it.key() + ": " + e.what());
        }
    }
}

}  // namespace

void FieldCodec<std::shared_ptr<game::HWPInfo>>::Read(std::shared_ptr<game::HWPInfo>& v,
                                                      const nlohmann::json& j, FieldReader& r) {
    static const std::vector<std::pair<const char*, Reader>> arrowKeys = {
        ArrowKey<&Info::m_Arrow::ShowArrow>("ShowArrow"), ArrowKey<&Info::m_Arrow::ArrowIcon>("ArrowIcon"),
        ArrowKey<&Info::m_Arrow::ArrowOffset>("ArrowOffset"), ArrowKey<&Info::m_Arrow::size>("size")};
    static const std::vector<std::pair<const char*, Reader>> keys = {
        Key<&Info::text>("text"),
        Key<&Info::m_Icon>("m_Icon"),
        Key<&Info::color>("color"),
        Key<&Info::Offset>("Offset"),
        Key<&Info::m_TypeHud>("m_TypeHud"),
        Key<&Info::m_MaxSize>("m_MaxSize"),
        Key<&Info::HideOnCloseDistance>("HideOnCloseDistance"),
        Key<&Info::HideOnLargeDistance>("HideOnLargeDistance"),
        Key<&Info::ShowDistance>("ShowDistance"),
        Key<&Info::ShowDynamically>("ShowDynamically"),
        Key<&Info::isPalpitin>("isPalpitin"),
        {"arrow", [](Info& i, const nlohmann::json& a, FieldReader& rd) {
             ReadKeys(i, a, rd, arrowKeys,
                      "an arrow { \"ShowArrow\", \"ArrowIcon\", \"ArrowOffset\", \"size\" }");
         }}};
    auto info = std::make_shared<Info>();
    ReadKeys(*info, j, r, keys, "a waypoint entry object");
    v = std::move(info);
}

void FieldCodec<std::shared_ptr<game::HWPInfo>>::Write(const std::shared_ptr<game::HWPInfo>& v,
                                                       nlohmann::json& out) {
    if (!v) {
        out = nullptr;
        return;
    }
    const Info& i = *v;
    // The target, the character, tip and Hide are left out: they have no key in Read either, and
    // HWP::Start fills in the target. A key written here without a reader would make Read throw.
    out = {{"text", i.text},
           {"m_Icon", i.m_Icon},
           {"color", codec::ToJson(i.color)},
           {"Offset", codec::ToJson(i.Offset)},
           {"m_TypeHud", codec::ToJson(i.m_TypeHud)},
           {"m_MaxSize", i.m_MaxSize},
           {"HideOnCloseDistance", i.HideOnCloseDistance},
           {"HideOnLargeDistance", i.HideOnLargeDistance},
           {"ShowDistance", i.ShowDistance},
           {"ShowDynamically", i.ShowDynamically},
           {"isPalpitin", i.isPalpitin},
           {"arrow",
            {{"ShowArrow", i.arrow.ShowArrow},
             {"ArrowIcon", i.arrow.ArrowIcon},
             {"ArrowOffset", codec::ToJson(i.arrow.ArrowOffset)},
             {"size", i.arrow.size}}}};
}

}  // namespace eng
