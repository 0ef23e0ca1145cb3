#include "print/PrintModule.h"

#include "print/CardPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QString PrintModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(PALVENDA_PRINT_MODULE));
}

TCardPrinter* LoadCardPrinter(const QString& path, QString& failure)
{
    // Only QPluginLoader::unload() unloads a module, and nothing here calls it: once loaded, the
    // module and its printer stay, and the next loader of the same file finds them loaded.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    if (!root) {
        failure = loader.errorString();
        return nullptr;
    }
    auto* printer = qobject_cast<TCardPrinter*>(root);
    if (!printer)
        failure = QStringLiteral("%1 is geen afdrukmodule van Palvenda.").arg(QDir::toNativeSeparators(path));
    return printer;
}
