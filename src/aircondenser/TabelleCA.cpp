// The axial-condenser engine, rating tables: the correction factor of a circuit, the heat to
// reject from an evaporator capacity and the connection sizes of the collectors.
#include "CondAssiali.h"

namespace aircondenser {

float CondAssiali::getFattoreCorrezione(float ta, float tc, float altitudine, int ic, int ir)
{
    // Equal tc and ta would divide by zero below. ic and ir are column indexes into the two factor
    // tables, and a negative index yields 0.
    if (tc == ta || ic < 0 || ir < 0) return 0.0f;
    if (!m_c2->hasCurrent() || !m_c4->hasCurrent()) return 0.0f;
    if (ic >= m_c2->fieldCount() || ir >= m_c4->fieldCount()) return 0.0f;
    // The factor scales with 15 K over the condensing rise: tc 45 with ta 30 gives 1.0, and tc 40
    // gives 1.5. It is then multiplied by the two column values and the rows interpolated in ta
    // and altitude.
    const float quoziente = 15.0f / (tc - ta);
    return quoziente * getValoreColonna(*m_c2, ic) * getValoreColonna(*m_c4, ir) * interpolaRiga(*m_c5, ta, 0) *
           interpolaRiga(*m_c6, altitudine, 0);
}

float CondAssiali::getQcDaQe(float qe, float te, float tc)
{
    dao::Recordset& c1 = *m_c1;
    if (c1.recordCount() < 2) return 0.0f;
    c1.moveFirst();
    if (numeroCampo(c1, 0) > tc) return 0.0f;
    c1.moveNext();
    while (!c1.eof() && numeroCampo(c1, 0) < tc) c1.moveNext();
    if (c1.eof()) return 0.0f;
    const float tcu = numeroCampo(c1, 0);
    const float ru = interpolaRiga(c1, te, 1);
    c1.movePrevious();
    const float tcl = numeroCampo(c1, 0);
    const float rl = interpolaRiga(c1, te, 1);
    c1.moveNext();  // left on the upper row
    if (rl == 0.0f || ru == 0.0f || tcu == tcl) return 0.0f;
    // Linear interpolation in tc between the two rows' ratios at te: with tcl 40, tcu 50 and tc
    // 45, qe is multiplied by the mean of rl and ru.
    return qe * (rl * (tcu - tc) + ru * (tc - tcl)) / (tcu - tcl);
}

bool CondAssiali::limitiTc(float* tcMin, float* tcMax) const
{
    dao::Recordset& c1 = *m_c1;
    if (c1.recordCount() == 0) return false;
    c1.moveFirst();  // rows in ascending TC (the index)
    *tcMin = numeroCampo(c1, 0);
    c1.moveLast();
    *tcMax = numeroCampo(c1, 0);
    // With a single row the limits are still written, but false is returned because no bracket
    // exists.
    return c1.recordCount() >= 2;
}

bool CondAssiali::tcInTabella(float tc) const
{
    float tcMin = 0, tcMax = 0;
    return limitiTc(&tcMin, &tcMax) && tc >= tcMin && tc <= tcMax;
}

bool diametroCollettore(dao::Recordset& c, float watt, int chiave, float* diametro)
{
    c.seek(QStringLiteral("="), chiave);
    if (c.noMatch()) return false;
    // Field names from index 2 on are numeric heat thresholds. The first one that reaches watt
    // gives the size held in the field before it. A heat above every threshold returns false and
    // leaves diametro untouched.
    for (int p = 2; p < c.fieldCount(); ++p) {
        if (numeroNome(c.fieldName(p)) >= watt) {
            *diametro = numeroCampo(c, p - 1);
            return true;
        }
    }
    return false;
}

}  // namespace aircondenser
