/*
 * Closes every family holder: the close actions are copied under the lock and run after it is
 * released.
 */
#include "StatiFamiglie.h"

namespace platform {

void StatiFamiglie::chiudi() {
    std::vector<std::function<void()>> chiusure;
    {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        for (const Voce& v : m_voci) chiusure.push_back(v.chiudi);
    }
    // These run unlocked, so a chiudi that calls stato<T>() cannot deadlock on the non-recursive
    // mutex.
    for (const auto& c : chiusure) c();
}

}  // namespace platform
