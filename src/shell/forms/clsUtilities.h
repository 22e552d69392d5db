#pragma once
// The utility object: the services the property, price and rating classes and the plate forms
// reach through an object (field reader with type defaults, numeric reader of text boxes, column
// and file tests, select-all, a translation twin with a language of its own, the adaptation of a
// window designed for a 12000 x 9000 twip screen). Each instance holds its own connection to the
// texts database "Testi2000.mdb" and its own TestiVideo recordset.

#include <QSize>
#include <QString>
#include <memory>

#include "platform/AppContext.h"
#include "platform/Dao.h"

class QLineEdit;
class QWidget;

namespace shell {

class clsUtilities {
public:
    /** Opens "Testi2000.mdb" of ctx's data folder and its TestiVideo; throws dao::DaoError when
     *  the file is missing or refuses the password. */
    explicit clsUtilities(const platform::AppContext& ctx);
    ~clsUtilities();
    clsUtilities(const clsUtilities&) = delete;
    clsUtilities& operator=(const clsUtilities&) = delete;

    /** Language of Traduzioni (0..5); 0 when the object is created. */
    int linguavideo = 0;

    /** The control's main value as a single when it is numeric, else 0 (no read-error flag). */
    float getValue(const QWidget* controllo) const;
    /** Null: "0" for numeric columns, "" for dates and texts; yes/no "-1"/"0"; else regional text.
     *  A missing column throws dao::DaoError. */
    QString getfield(const dao::Recordset& rs, const QString& campo) const;
    /** True when the record has a column of exactly that name (letter case counts). */
    bool EsisteCampo(const dao::Recordset& rs, const QString& campo) const;
    /** Translates a window into linguavideo from the object's own TestiVideo: as traduciForm, but
     *  labels named txtFT are translated too, option buttons take only their caption, menu items
     *  (QAction) take their caption and grids their tool tip by Tag, combo boxes keep their lists,
     *  and columns are read with getfield. Without a row: a beep and false. */
    bool Traduzioni(QWidget* finestra);
    /** The file test (esisteFile). */
    bool EsisteFile(const QString& percorso) const;
    /** Adapts a window designed for a 12000 x 9000 twip screen to the primary screen. */
    static void adeguaControlli(QWidget* finestra);
    /** The same for a screen of the given size in twips. Controls tagged "NoZoom" keep their
     *  place; combo boxes keep their height; other positions and sizes are scaled and rounded
     *  to whole twips (halves to even); the window's own size is scaled last. */
    static void adeguaControlli(QWidget* finestra, QSize schermoTwips);
    /** Selects the whole text of a text box. */
    void SelTestoInt(QLineEdit* casella) const;
    /** The object's TestiVideo recordset (start-up takes its rows for the kept one). */
    const dao::Recordset& testiVideo() const { return *m_testiVideo; }

private:
    std::shared_ptr<platform::UiServices> m_ui;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_testiVideo;
};

}  // namespace shell
