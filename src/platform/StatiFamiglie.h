#pragma once
// What the product families keep open for the whole run (records opened at start-up, the
// connection a family works on): one holder per family type, created on its first use and closed
// at shutdown. The platform knows no family: each declares its holder and reaches it with stato<T>().

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace platform {

class StatiFamiglie {
public:
    /** The holder of type T, created on first use. T has a chiudi() that closes what it holds and
     *  ignores every error. Safe from the start-up threads; the holder stays where it is. */
    template <class T>
    T& stato() {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        for (const Voce& v : m_voci)
            if (v.tipo == std::type_index(typeid(T))) return *static_cast<T*>(v.oggetto.get());
        auto nuovo = std::make_shared<T>();
        m_voci.push_back({std::type_index(typeid(T)), nuovo, [p = nuovo.get()] { p->chiudi(); }});
        return *nuovo;
    }
    /** Closes every holder, in the order they were created; they stay, empty. */
    void chiudi();

private:
    struct Voce {
        std::type_index tipo;
        std::shared_ptr<void> oggetto;
        std::function<void()> chiudi;
    };
    std::mutex m_mutex;
    std::vector<Voce> m_voci;
};

}  // namespace platform
