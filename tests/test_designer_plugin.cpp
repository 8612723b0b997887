// The Qt Designer plugin as Designer meets it: a shared object found by QPluginLoader.
#include <QPluginLoader>
#include <QTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

class TestDesignerPlugin : public QObject {
    Q_OBJECT

private slots:
    void offersAWorkingHyperlink() {
        // The plugin's path comes from the UC_DESIGNER_PLUGIN environment variable. When it is
        // unset the loader has no file, instance() returns null, and the loader's error text
        // becomes the failure message.
        QPluginLoader loader(QString::fromLocal8Bit(qgetenv("UC_DESIGNER_PLUGIN")));
        QObject* instance = loader.instance();
        QVERIFY2(instance != nullptr, qPrintable(loader.errorString()));
        // The cast succeeds only if the plugin's root object declares Designer's custom widget
        // interface. A plugin that loads but exports another interface fails here rather than
        // later.
        auto* widget = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
        QVERIFY(widget != nullptr);

        QCOMPARE(widget->name(), QStringLiteral("uc::hyperlink::Hyperlink"));
        QCOMPARE(widget->includeFile(), QStringLiteral("controls/hyperlink/Hyperlink.h"));
        QVERIFY(!widget->isContainer());
        QVERIFY(!widget->icon().isNull());
        const QString dom = widget->domXml();
        QVERIFY(dom.contains(QStringLiteral("class=\"uc::hyperlink::Hyperlink\"")));
        // The XML Designer drops onto a new form must carry the control's defaults: an unsigned
        // 255 and a true flag. The widget created further down is checked for the same HoverColor
        // and AutoToolTip values.
        QVERIFY(dom.contains(QStringLiteral("<UInt>255</UInt>")));
        QVERIFY(dom.contains(QStringLiteral("<bool>true</bool>")));
        // A null core is passed, so initialization must not depend on a live form editor.
        widget->initialize(nullptr);
        QVERIFY(widget->isInitialized());
        // The control's Settings page in the language the user's locale chooses.
        QCOMPARE(QCoreApplication::translate("uc::hyperlink::Settings", "Адрес:"),
                 qEnvironmentVariable("UC_EXPECTED_ADDRESS_LABEL", QStringLiteral("Адрес:")));

        QWidget form;
        QWidget* link = widget->createWidget(&form);
        QVERIFY(link != nullptr);
        QCOMPARE(link->parentWidget(), &form);
        // The factory's name must equal the created object's meta class name. Otherwise a saved
        // form naming this class would not map back to the widget it came from.
        QCOMPARE(QString::fromLatin1(link->metaObject()->className()), widget->name());
        QCOMPARE(link->property("Caption").toString(), QStringLiteral("Hyperlink"));
        QCOMPARE(link->property("HoverColor").toUInt(), 255u);
        QVERIFY(link->property("AutoToolTip").toBool());
        // The default address the widget reports must also appear in the XML, so a fresh control
        // and a loaded form agree.
        QVERIFY(dom.contains(link->property("HyperLink").toString()));

        // The width is taken before the caption changes, so the check below sees that a longer
        // caption widens the control.
        const int width = link->width();
        QVERIFY(link->setProperty("Caption", QStringLiteral("A much longer caption than before")));
        QVERIFY(link->width() > width);
        // setProperty returns true only for a declared property. Reading the address back shows
        // the blanks at both ends are dropped.
        QVERIFY(link->setProperty("HyperLink", QStringLiteral("  http://www.example.org/x ")));
        QCOMPARE(link->property("HyperLink").toString(),
                 QStringLiteral("http://www.example.org/x"));
    }
};

// QTEST_MAIN builds a QApplication, which the widget created above requires.
QTEST_MAIN(TestDesignerPlugin)
#include "test_designer_plugin.moc"
