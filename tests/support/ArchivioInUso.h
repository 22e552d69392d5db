#pragma once
// An archive in use, as the program meets it: held by another program in a write transaction, or
// in a folder whose filesystem refuses file locks; and the database layer's wait for such a file
// shortened for the time of a test.

#include "TestSupport.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

/** Holds `file` in an exclusive transaction on a connection of its own with the archives' key,
 *  as another program writing it does: no other connection reads or writes the file until
 *  rilascia() or the end of the object. */
class ArchivioTenuto {
public:
    explicit ArchivioTenuto(const QString& file, const QString& connessione = connect());
    ~ArchivioTenuto();
    ArchivioTenuto(const ArchivioTenuto&) = delete;
    ArchivioTenuto& operator=(const ArchivioTenuto&) = delete;
    /** Ends the transaction (nothing was written in it) and closes the connection. */
    void rilascia();

private:
    dao::Database m_db;
};

/** The layer's wait for a file in use set to `ms` for the object's life, then the program's
 *  again (dao::kBusyWaitMs). */
class AttesaBreve {
public:
    explicit AttesaBreve(int ms) { dao::setBusyWait(ms); }
    ~AttesaBreve() { dao::setBusyWait(dao::kBusyWaitMs); }
    AttesaBreve(const AttesaBreve&) = delete;
    AttesaBreve& operator=(const AttesaBreve&) = delete;
};

/** For the object's life, no file under `cartella` can be locked: SQLite's unix layer has its
 *  fcntl locks refused with ENOLCK, as a network or FUSE filesystem without lock support refuses
 *  them. One at a time. */
class CartellaSenzaBlocchi {
public:
    explicit CartellaSenzaBlocchi(const QString& cartella);
    ~CartellaSenzaBlocchi();
    CartellaSenzaBlocchi(const CartellaSenzaBlocchi&) = delete;
    CartellaSenzaBlocchi& operator=(const CartellaSenzaBlocchi&) = delete;
    /** The locks refused so far. */
    static int rifiutati();
};

/** Damages the first page of `albero` (a table, or an index such as "sqlite_autoindex_Offerte_1",
 *  named as sqlite_master names it) in `file`, as a disk failure leaves it: the file still opens
 *  with its password, and the first read that reaches the page fails. Reading a table's rows by
 *  its key goes through the key's index: damaging the index fails those reads and leaves a walk
 *  of the whole table readable. Open connections to the file that read the page already may still
 *  hold it: damage the file before what should meet the damage reads it. */
void danneggiaPagina(const QString& file, const QString& albero, const QString& connessione = connect());

/** The bytes of every file of `cartella` (name, size and content), to compare before and after. */
QByteArray contenutoCartella(const QString& cartella);

}  // namespace testsupport
