/*
 * Finds the TestiVideo row for the pair (language, form objectName) and then walks the form's
 * controls. Each control takes the column named by its DataField or Tag, read as text. A missing
 * column or an empty key leaves the control as it is. The grids, the menu actions and the
 * option-button tool tips follow the switches of RegoleTraduzione. Without a matching row, no
 * control changes.
 */
#include "Traduzione.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "Controls.h"
#include "shell/Letture.h"

namespace shell {

// An empty name returns false before any field is scanned, so a control without a key is never
// translated. Otherwise the field names are walked one by one and compared exactly.
bool esisteCampoRs(const dao::Recordset& rs, const QString& nome) {
    if (nome.isEmpty()) return false;
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.fieldName(i) == nome) return true;
    return false;
}

void caricaComboTesto(QComboBox* combo, QString& testo) {
    // The position is taken before clear(), because clearing the box resets its current index.
    const int posizione = combo->currentIndex();
    combo->clear();
    static const QString aCapo = QStringLiteral("\r\n");
    // Each pass moves one item out of testo. For example "a\r\nb\r\n" gives "a" and "b", and then
    // the loop ends because testo is empty. "a\r\n\r\nb" gives "a", "" and "b".
    while (!testo.isEmpty()) {
        const int i = testo.indexOf(aCapo);
        if (i < 0) {
            combo->addItem(testo);
            testo.clear();
            break;
        }
        combo->addItem(testo.left(i));
        testo.remove(0, i + aCapo.size());
    }
    // QComboBox selects its first item by itself: put back the position the list had.
    if (combo->count() > 0) combo->setCurrentIndex(posizione < combo->count() ? posizione : -1);
}

bool traduciForm(dao::Recordset& testiVideo, platform::UiServices* ui, int lingua, QWidget* form,
                 const RegoleTraduzione& regole) {
    // The seek needs the PrimaryKey index, whose key is (language, window name) in that order.
    testiVideo.setIndex(QStringLiteral("PrimaryKey"));
    testiVideo.seek(QStringLiteral("="), QVariantList{lingua, form->objectName()});
    // The beep happens only when a UiServices is given, so fixtures may pass null and just get
    // false.
    if (testiVideo.noMatch()) {
        if (ui) ui->beep();
        return false;
    }
    // One reader is chosen for the whole pass, so every column of this form is read the same way.
    auto leggi = [&](const QString& c) {
        return regole.lettoreGetfield ? getfield(testiVideo, c) : getCampoTesto(testiVideo, c);
    };
    auto esiste = [&](const QString& c) { return esisteCampoRs(testiVideo, c); };

    for (QWidget* w : controlsOf(form)) {
        switch (kindOf(w)) {
            case ControlKind::Label: {
                const QString k = dataFieldOf(w);
                if (regole.escludiTxtFT && controlName(w) == QLatin1String("txtFT")) break;
                if (esiste(k)) qobject_cast<QLabel*>(w)->setText(leggi(k));
                break;
            }
            case ControlKind::TextBox: {
                const QString k = dataFieldOf(w);
                if (esiste(k)) setMainValue(w, leggi(k));
                break;
            }
            case ControlKind::CheckBox: {
                const QString k = dataFieldOf(w);
                if (esiste(k)) qobject_cast<QCheckBox*>(w)->setText(leggi(k));
                break;
            }
            case ControlKind::CommandButton:
            case ControlKind::OptionButton: {
                auto b = qobject_cast<QAbstractButton*>(w);
                const QString k = tagOf(w);
                // Command buttons always take the tool tip. Option buttons take it only when
                // tooltipOpzioni is set.
                const bool tooltip = kindOf(w) == ControlKind::CommandButton || regole.tooltipOpzioni;
                // Both the tool tip and the caption come from the same Tag column. Each one is
                // replaced only when the button already has one, so a button without a caption
                // stays without one.
                if (tooltip && !b->toolTip().isEmpty() && esiste(k)) b->setToolTip(leggi(k));
                if (!b->text().isEmpty() && esiste(k)) b->setText(leggi(k));
                break;
            }
            case ControlKind::ComboBox: {
                const QString k = dataFieldOf(w);
                if (regole.liste && esiste(k)) {
                    QString testo = leggi(k);
                    caricaComboTesto(qobject_cast<QComboBox*>(w), testo);
                }
                break;
            }
            case ControlKind::Frame: {  // a group box's title (a plain frame has no text key)
                const QString k = dataFieldOf(w);
                if (!k.isEmpty() && esiste(k)) setMainValue(w, leggi(k));
                break;
            }
            case ControlKind::Grid: {
                const QString k = tagOf(w);
                if (regole.menuEGriglie && esiste(k)) w->setToolTip(leggi(k));
                break;
            }
            default:
                break;
        }
    }
    if (regole.menuEGriglie)
        for (QAction* a : form->findChildren<QAction*>()) {
            const QString k = tagOf(a);
            if (!a->text().isEmpty() && esiste(k)) a->setText(leggi(k));
        }
    // The caption is set last, from column d70, without the esiste check the controls get.
    form->setWindowTitle(leggi(QStringLiteral("d70")));
    return true;
}

bool traduciForm(dao::Recordset& testiVideo, platform::UiServices* ui, int lingua, QWidget* form) {
    // The default rules leave menus and grid tool tips alone and read through getCampoTesto.
    return traduciForm(testiVideo, ui, lingua, form, RegoleTraduzione{});
}

bool traduciForm(platform::AppContext& ctx, int lingua, QWidget* form) {
    // A kept record that was never opened is treated as a program error and throws, unlike a
    // missing row, which only beeps.
    if (!ctx.rsTestiVideo) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The form texts are not open."));
    return traduciForm(*ctx.rsTestiVideo, ctx.ui.get(), lingua, form);
}

}  // namespace shell
