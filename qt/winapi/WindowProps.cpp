#include "qt/winapi/WindowProps.h"

#include <QObject>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace qt::winapi {
namespace {

// A window carries few values, so a short list beats a tree.
using Props = std::vector<std::pair<std::string, std::intptr_t>>;

// Kept apart from Qt's own properties, so that no name can reach a property of
// the widget itself.
class PropStore {
public:
    Props* Find(const QObject* window)
    {
        // A sort reads the same window's values for every comparison.
        if (window != lastWindow_) {
            const auto entry = windows_.find(window);
            lastWindow_ = window;
            lastProps_ = entry == windows_.end() ? nullptr : &entry->second;
        }
        return lastProps_;
    }

    Props& Add(QObject* window)
    {
        auto [entry, added] = windows_.try_emplace(window);
        if (added)
            QObject::connect(window, &QObject::destroyed, [this, window] { Forget(window); });
        lastWindow_ = window;
        lastProps_ = &entry->second;
        return entry->second;
    }

private:
    void Forget(const QObject* window)
    {
        windows_.erase(window);
        if (lastWindow_ == window)
            lastWindow_ = nullptr, lastProps_ = nullptr;
    }

    std::unordered_map<const QObject*, Props> windows_;
    const QObject* lastWindow_ = nullptr;
    Props* lastProps_ = nullptr;
};

PropStore& Store()
{
    static PropStore store;
    return store;
}

Props::iterator FindName(Props& props, const char* name)
{
    return std::find_if(props.begin(), props.end(), [name](const auto& prop) { return prop.first == name; });
}

} // namespace

bool SetPropA(QObject* window, const char* name, std::intptr_t value)
{
    if (!window || !name || !*name)
        return false;
    Props& props = Store().Add(window);
    const auto prop = FindName(props, name);
    if (prop == props.end())
        props.emplace_back(name, value);
    else
        prop->second = value;
    return true;
}

std::intptr_t GetPropA(const QObject* window, const char* name)
{
    Props* props = window && name ? Store().Find(window) : nullptr;
    if (!props)
        return 0;
    const auto prop = FindName(*props, name);
    return prop == props->end() ? 0 : prop->second;
}

std::intptr_t RemovePropA(QObject* window, const char* name)
{
    Props* props = window && name ? Store().Find(window) : nullptr;
    if (!props)
        return 0;
    const auto prop = FindName(*props, name);
    if (prop == props->end())
        return 0;
    const std::intptr_t value = prop->second;
    props->erase(prop);
    return value;
}

std::vector<std::string> PropNames(const QObject* window)
{
    std::vector<std::string> names;
    if (const Props* props = Store().Find(window))
        for (const auto& prop : *props)
            names.push_back(prop.first);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace qt::winapi
