// The Settings page inside Qt Designer's own form editor: every property the page
// applies is one step on the form's undo stack, and undoing it puts the earlier value
// back on the control and into the saved form. Loads the built plugin the way Designer
// does, so that the task menu, the form's cursor and its undo stack are Designer's.

#include "support/ModalGuard.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>

#include <functional>
#include <memory>

namespace {

// A form with one link whose page-edited properties are all set, so that each is in
// the saved form before and after any change.
const char kForm[] = R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
  <widget class="uc::hyperlink::Hyperlink" name="link">
   <property name="geometry"><rect><x>20</x><y>20</y><width>60</width><height>20</height></rect></property>
   <property name="Enabled"><bool>true</bool></property>
   <property name="HyperLink"><string>http://www.example.org/old</string></property>
   <property name="Caption"><string>Old caption</string></property>
   <property name="AutoSize"><bool>true</bool></property>
   <property name="AutoToolTip"><bool>true</bool></property>
   <property name="MOUnderline"><bool>false</bool></property>
   <property name="MOPointer"><bool>false</bool></property>
  </widget>
 </widget>
 <resources/>
 <connections/>
</ui>
)";

// The value a saved form holds for a property of the link, as text.
QString Saved(QDesignerFormWindowInterface* form, const QString& name) {
    const QRegularExpression pattern(
        QStringLiteral(R"re(<property name="%1"[^>]*>\s*<(\w+)[^>]*>([^<]*)</\1>)re").arg(name));
    const QRegularExpressionMatch match = pattern.match(form->contents());
    return match.hasMatch() ? match.captured(2) : QStringLiteral("(not saved)");
}

QString AsText(const QVariant& value) {
    return value.typeId() == QMetaType::Bool ? (value.toBool() ? u"true"_qs : u"false"_qs)
                                             : value.toString();
}

} // namespace

class TestDesignerUndo : public QObject {
    Q_OBJECT

    QDesignerFormEditorInterface* core_ = nullptr;
    QDesignerFormWindowInterface* form_ = nullptr;
    QWidget* link_ = nullptr;
    std::unique_ptr<QDesignerPropertyEditorInterface> propertyEditor_;

    // Opens Settings... from the link's task menu and lets `edit` work the dialog
    // while it runs.
    void RunSettings(const std::function<void(QDialog*)>& edit) {
        auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core_->extensionManager(), link_);
        QVERIFY(menu != nullptr);
        QAction* settings = menu->preferredEditAction();
        QVERIFY(settings != nullptr);
        // Works the dialog once it is up, and never leaves it (or any other) open.
        bool ran = false;
        uc::test::ModalGuard guard;
        guard.HandleNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (dialog == nullptr) {
                return;
            }
            ran = true;
            edit(dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        settings->trigger();
        QVERIFY(ran);
        QCOMPARE(guard.shown.size(), 1);
    }

    static QPushButton* Button(QDialog* dialog, QDialogButtonBox::StandardButton which) {
        return dialog->findChild<QDialogButtonBox*>()->button(which);
    }

    // Puts `value` into the page's field for the property.
    static void Fill(QDialog* dialog, const QString& field, const QVariant& value) {
        if (auto* text = dialog->findChild<QLineEdit*>(field)) {
            text->setText(value.toString());
        } else if (auto* box = dialog->findChild<QCheckBox*>(field)) {
            box->setChecked(value.toBool());
        } else {
            QFAIL(qPrintable(u"no field "_qs + field));
        }
    }

private slots:
    void initTestCase() {
        QDesignerComponents::initializeResources();
        core_ = QDesignerComponents::createFormEditor(this);
        QDesignerComponents::createTaskMenu(core_, this);
        QDesignerComponents::initializePlugins(core_);
        // The property list follows each change, as in Designer's own window.
        propertyEditor_.reset(QDesignerComponents::createPropertyEditor(core_, nullptr));
        core_->setPropertyEditor(propertyEditor_.get());
        // Designer's form windows ask the integration what the host supports.
        new QDesignerIntegration(core_, this);
    }

    void init() {
        form_ = core_->formWindowManager()->createFormWindow(nullptr, Qt::Window);
        QVERIFY(form_ != nullptr);
        core_->formWindowManager()->setActiveFormWindow(form_);
        form_->setContents(QString::fromUtf8(kForm));
        link_ = form_->mainContainer()->findChild<QWidget*>(u"link"_qs);
        QVERIFY2(link_ != nullptr, "the Hyperlink plugin was not loaded");
        QCOMPARE(QString::fromLatin1(link_->metaObject()->className()),
                 u"uc::hyperlink::Hyperlink"_qs);
        form_->clearSelection(false);
        form_->selectWidget(link_, true);
        form_->setDirty(false);
    }

    void cleanup() {
        delete form_;
        form_ = nullptr;
        link_ = nullptr;
    }

    // One field changed, applied with OK or with Apply; the untouched fields leave no
    // step behind.
    void eachAppliedPropertyUndoesAlone_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("withApply");
        QTest::newRow("caption, OK")
            << u"txtCaption"_qs << u"Caption"_qs << QVariant(u"New caption"_qs) << false;
        QTest::newRow("address, Apply") << u"txtHyperLink"_qs << u"HyperLink"_qs
                                        << QVariant(u"mailto:a@example.org"_qs) << true;
        QTest::newRow("auto size off, OK")
            << u"chkAutoSize"_qs << u"AutoSize"_qs << QVariant(false) << false;
        QTest::newRow("underline, Apply")
            << u"chkMOUnderline"_qs << u"MOUnderline"_qs << QVariant(true) << true;
        QTest::newRow("disabled, OK")
            << u"chkEnabled"_qs << u"Enabled"_qs << QVariant(false) << false;
    }
    void eachAppliedPropertyUndoesAlone() {
        QFETCH(QString, field);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(bool, withApply);
        const QByteArray name = property.toLatin1();
        const QVariant before = link_->property(name);
        const QString savedBefore = Saved(form_, property);
        QCOMPARE(savedBefore, AsText(before));
        QUndoStack* history = form_->commandHistory();
        const int steps = history->count();

        RunSettings([&](QDialog* dialog) {
            Fill(dialog, field, value);
            if (withApply) {
                Button(dialog, QDialogButtonBox::Apply)->click();
                Button(dialog, QDialogButtonBox::Cancel)->click();
            } else {
                Button(dialog, QDialogButtonBox::Ok)->click();
            }
        });
        QCOMPARE(link_->property(name), value);
        QCOMPARE(Saved(form_, property), AsText(value));
        QCOMPARE(history->count(), steps + 1);
        QVERIFY(form_->isDirty());

        history->undo();
        QCOMPARE(link_->property(name), before);
        QCOMPARE(Saved(form_, property), savedBefore);
        history->redo();
        QCOMPARE(link_->property(name), value);
        QCOMPARE(Saved(form_, property), AsText(value));
    }

    // Two fields changed in one apply are two steps, undone last first.
    void twoPropertiesAreTwoSteps() {
        QUndoStack* history = form_->commandHistory();
        const int steps = history->count();
        const QSize sizeBefore = link_->size();
        RunSettings([&](QDialog* dialog) {
            Fill(dialog, u"txtCaption"_qs, u"A much longer caption than the old one"_qs);
            Fill(dialog, u"txtHyperLink"_qs, u"  http://www.example.org/new  "_qs);
            Button(dialog, QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(history->count(), steps + 2);
        QCOMPARE(link_->property("HyperLink").toString(), u"http://www.example.org/new"_qs);
        QCOMPARE(Saved(form_, u"HyperLink"_qs), u"http://www.example.org/new"_qs);
        QVERIFY(link_->width() > sizeBefore.width());

        history->undo();
        QCOMPARE(link_->property("HyperLink").toString(), u"http://www.example.org/old"_qs);
        QCOMPARE(link_->property("Caption").toString(),
                 u"A much longer caption than the old one"_qs);
        history->undo();
        QCOMPARE(link_->property("Caption").toString(), u"Old caption"_qs);
        QCOMPARE(Saved(form_, u"Caption"_qs), u"Old caption"_qs);
        QCOMPARE(Saved(form_, u"HyperLink"_qs), u"http://www.example.org/old"_qs);
        QCOMPARE(link_->size(), sizeBefore);
    }
};

QTEST_MAIN(TestDesignerUndo)
#include "test_designer_undo.moc"
