#pragma once
// The selection-result list shared by every product family: a fixed table of 501 rows (0 to 500).
// A rating writes a candidate by setting CurIndex := nSel, storing the fields through the "o"
// members and adding one to nSel (or, for the shell-and-tube evaporators, through the "o" members,
// PutSelVel(nSel, ...) and PutSel, which adds the one); ordinaVettore sorts the rows by ascending
// list price; a result window sets CurIndex to the grid row and reads through the "i" members.
// A selection begins with ClearSel or with nSel := 0; neither clears the numbers of the rows.
//
// Every access to a row checks its index against 0..500 and throws std::out_of_range outside it;
// nothing is written outside the table and nSel is not increased.

#include <QString>
#include <QtGlobal>
#include <array>

namespace shell {

/** One row of the selection list; units are those of the family that writes it. */
struct RigaSelezione {
    float vu = 0;           // refrigerant velocity at the tube outlet
    float vi = 0;           // refrigerant velocity at the tube inlet
    float via = 0;          // refrigerant velocity in the header's inlet connection
    float vua = 0;          // refrigerant velocity in the header's outlet connection
    float vw = 0;           // water velocity (shell-and-tube evaporators: mean across the baffles)
    QString Serie;          // series: plates write E, C, SWW, DES, EC
    QString Modello;        // model
    QString ModelloSTD;     // standard model name
    QString SiglaCompleta;  // full model code
    QString CodAUTO;        // codes of the accessories the model implies, each followed by ";"
    float Potenza = 0;      // capacity
    float Ris = 0;          // capacity reserve, %
    float Lp = 0;           // sound pressure level
    float Lw = 0;           // sound power level
    float Listino = 0;      // list price: the sort key
    float Qt = 0;           // total capacity
    QString Marg;           // margin, as shown
    float Tw2 = 0;          // water outlet temperature
    float Dpw = 0;          // water pressure drop
    float Dpw1 = 0;         // pressure drop of side 1 (plate water/water)
    float Dpw2 = 0;         // pressure drop of side 2 (plate water/water)
    float Mf = 0;           // refrigerant mass flow
    float Dpf = 0;          // refrigerant pressure drop
    float Dtw = 0;          // water temperature difference
    float q = 0;            // flow (dry coolers)
    float v = 0;            // velocity (dry coolers)
    QString FrecciaAria;    // air throw, as shown
    float Ma = 0;           // air mass flow
    float Sup = 0;          // surface
    float Mw = 0;           // water flow
    float Mw1 = 0;          // flow of side 1 (plate water/water)
    float Mw2 = 0;          // flow of side 2 (plate water/water)
    float Qn = 0;           // nominal capacity
    float Tt2 = 0;          // tube-side outlet temperature (shell-and-tube water/water)
    float Mt = 0;           // tube-side flow
    float vt = 0;           // tube-side velocity
    float Dpt = 0;          // tube-side pressure drop
    float Tm2 = 0;          // shell-side outlet temperature
    float Mm = 0;           // shell-side flow
    float vm = 0;           // shell-side velocity
    float Dpm = 0;          // shell-side pressure drop
    qint16 Setti = 0;       // number of baffles
    qint16 Passo = 0;       // baffle pitch (evaporators): 1 standard, 2 intermediate, 3 reduced
    qint16 Piastre = 0;     // number of plates
    float Tc1 =
        0;  // refrigerant gas outlet temperature (desuperheater) or subcooled liquid outlet temperature (economizer)
    float Tu1 = 0;     // outlet temperature of side 1 (plate water/water)
    float Tu2 = 0;     // outlet temperature of side 2 (plate water/water)
    double Pe = 0;     // evaporating pressure
    double TeMid = 0;  // mean evaporating temperature
    double TeDew = 0;  // dew evaporating temperature
};

class clsSel {
public:
    static constexpr int kRighe = 501;

    int CurIndex = 0;  // the row the "i" and "o" members read and write
    int nSel = 0;      // rows 0..nSel-1 are filled

    // Row members on row CurIndex: "i" reads, "o" writes. CodAUTO is written only by PutSel, the
    // velocities vu, vi, via, vua only by PutSelVel; Pe, TeMid, TeDew store the single widened.
    float ivw() const { return riga().vw; }
    void ovw(float Dato) { riga().vw = Dato; }
    const QString& iSerie() const { return riga().Serie; }
    void oSerie(const QString& Dato) { riga().Serie = Dato; }
    const QString& iModello() const { return riga().Modello; }
    void oModello(const QString& Dato) { riga().Modello = Dato; }
    const QString& iModelloSTD() const { return riga().ModelloSTD; }
    void oModelloSTD(const QString& Dato) { riga().ModelloSTD = Dato; }
    const QString& iSiglaCompleta() const { return riga().SiglaCompleta; }
    void oSiglaCompleta(const QString& Dato) { riga().SiglaCompleta = Dato; }
    const QString& iCodAUTO() const { return riga().CodAUTO; }
    float iPotenza() const { return riga().Potenza; }
    void oPotenza(float Dato) { riga().Potenza = Dato; }
    float iRis() const { return riga().Ris; }
    void oRis(float Dato) { riga().Ris = Dato; }
    float iLp() const { return riga().Lp; }
    void oLp(float Dato) { riga().Lp = Dato; }
    float iLw() const { return riga().Lw; }
    void oLw(float Dato) { riga().Lw = Dato; }
    float iListino() const { return riga().Listino; }
    void oListino(float Dato) { riga().Listino = Dato; }
    float iQt() const { return riga().Qt; }
    void oQt(float Dato) { riga().Qt = Dato; }
    const QString& iMarg() const { return riga().Marg; }
    void oMarg(const QString& Dato) { riga().Marg = Dato; }
    float iTw2() const { return riga().Tw2; }
    void oTw2(float Dato) { riga().Tw2 = Dato; }
    float iDpw() const { return riga().Dpw; }
    void oDpw(float Dato) { riga().Dpw = Dato; }
    float iDpw1() const { return riga().Dpw1; }
    void oDpw1(float Dato) { riga().Dpw1 = Dato; }
    float iDpw2() const { return riga().Dpw2; }
    void oDpw2(float Dato) { riga().Dpw2 = Dato; }
    float iMf() const { return riga().Mf; }
    void oMf(float Dato) { riga().Mf = Dato; }
    float iDpf() const { return riga().Dpf; }
    void oDpf(float Dato) { riga().Dpf = Dato; }
    float iDtw() const { return riga().Dtw; }
    void oDtw(float Dato) { riga().Dtw = Dato; }
    float iq() const { return riga().q; }
    void oq(float Dato) { riga().q = Dato; }
    float iv() const { return riga().v; }
    void ov(float Dato) { riga().v = Dato; }
    const QString& iFrecciaAria() const { return riga().FrecciaAria; }
    void oFrecciaAria(const QString& Dato) { riga().FrecciaAria = Dato; }
    float iMa() const { return riga().Ma; }
    void oMa(float Dato) { riga().Ma = Dato; }
    float iSup() const { return riga().Sup; }
    void oSup(float Dato) { riga().Sup = Dato; }
    float iMw() const { return riga().Mw; }
    void oMw(float Dato) { riga().Mw = Dato; }
    float iMw1() const { return riga().Mw1; }
    void oMw1(float Dato) { riga().Mw1 = Dato; }
    float iMw2() const { return riga().Mw2; }
    void oMw2(float Dato) { riga().Mw2 = Dato; }
    float iQn() const { return riga().Qn; }
    void oQn(float Dato) { riga().Qn = Dato; }
    float iTt2() const { return riga().Tt2; }
    void oTt2(float Dato) { riga().Tt2 = Dato; }
    float iMt() const { return riga().Mt; }
    void oMt(float Dato) { riga().Mt = Dato; }
    float ivt() const { return riga().vt; }
    void ovt(float Dato) { riga().vt = Dato; }
    float iDpt() const { return riga().Dpt; }
    void oDpt(float Dato) { riga().Dpt = Dato; }
    float iTm2() const { return riga().Tm2; }
    void oTm2(float Dato) { riga().Tm2 = Dato; }
    float iMm() const { return riga().Mm; }
    void oMm(float Dato) { riga().Mm = Dato; }
    float ivm() const { return riga().vm; }
    void ovm(float Dato) { riga().vm = Dato; }
    float iDpm() const { return riga().Dpm; }
    void oDpm(float Dato) { riga().Dpm = Dato; }
    qint16 iSetti() const { return riga().Setti; }
    void oSetti(qint16 Dato) { riga().Setti = Dato; }
    qint16 iPasso() const { return riga().Passo; }
    void oPasso(qint16 Dato) { riga().Passo = Dato; }
    qint16 iPiastre() const { return riga().Piastre; }
    void oPiastre(qint16 Dato) { riga().Piastre = Dato; }
    float iTc1() const { return riga().Tc1; }
    void oTc1(float Dato) { riga().Tc1 = Dato; }
    float iTu1() const { return riga().Tu1; }
    void oTu1(float Dato) { riga().Tu1 = Dato; }
    float iTu2() const { return riga().Tu2; }
    void oTu2(float Dato) { riga().Tu2 = Dato; }
    double iPe() const { return riga().Pe; }
    void oPe(float Dato) { riga().Pe = double(Dato); }
    double iTeMid() const { return riga().TeMid; }
    void oTeMid(float Dato) { riga().TeMid = double(Dato); }
    double iTeDew() const { return riga().TeDew; }
    void oTeDew(float Dato) { riga().TeDew = double(Dato); }

    /** Stores the three texts into row nSel, then nSel := nSel + 1 (throws when nSel is 501). */
    void PutSel(const QString& serie, const QString& modello, const QString& codAUTO);
    /** Series, model and accessory codes of row n. */
    void GetSel(int n, QString& serie, QString& modello, QString& codAUTO) const;
    /** Stores the five velocities into row n. */
    void PutSelVel(int n, float vi, float vu, float via, float vua, float vw);
    /** The five velocities of row n. */
    void getselvel(int n, float& vi, float& vu, float& via, float& vua, float& vw) const;
    /** nSel := 0 and Serie, Modello, CodAUTO of every row emptied; the other fields keep their values. */
    void ClearSel();
    /** Sorts rows 0..nSel-1 by ascending Listino: an exchange sort on whole rows; equal prices are
     *  not exchanged with each other directly. */
    void ordinaVettore();

    /** Row n as a whole (tests, copies). */
    const RigaSelezione& rigaN(int n) const { return m_righe[indice(n)]; }

private:
    static int indice(int n);
    RigaSelezione& riga() { return m_righe[indice(CurIndex)]; }
    const RigaSelezione& riga() const { return m_righe[indice(CurIndex)]; }

    std::array<RigaSelezione, kRighe> m_righe{};
};

}  // namespace shell
