// A test program started by hand, outside ctest, gets a home of its own as under ctest (see
// selezione_add_test): whatever Qt, LibreOffice or the program keeps in the user's cache,
// configuration, data or documents folders goes to a fresh folder under the temporary folder,
// removed when the program ends, never to the real ~/.cache or ~/.config.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class CasaPropria {
public:
    CasaPropria() {
        // ctest gives every test its home (and this variable) itself.
        if (std::getenv("SELEZIONE_PROGRAM_DIR") != nullptr) return;
        const char* tmp = std::getenv("TMPDIR");
        std::string modello = std::string(tmp && *tmp ? tmp : "/tmp") + "/selezione-casa-XXXXXX";
        if (mkdtemp(modello.data()) == nullptr) return;
        m_cartella = modello;
        const std::filesystem::path casa(m_cartella);
        std::error_code ec;
        for (const char* sotto : {".cache", ".config", ".local/share"})
            std::filesystem::create_directories(casa / sotto, ec);
        setenv("HOME", m_cartella.c_str(), 1);
        setenv("XDG_CACHE_HOME", (casa / ".cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (casa / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (casa / ".local/share").c_str(), 1);
    }
    ~CasaPropria() {
        if (m_cartella.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(m_cartella, ec);
    }
    CasaPropria(const CasaPropria&) = delete;
    CasaPropria& operator=(const CasaPropria&) = delete;

private:
    std::string m_cartella;
};

const CasaPropria casaPropria;

}  // namespace
