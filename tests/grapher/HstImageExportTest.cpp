/*
 * Checks that the canvas's context menu saves and copies the retained image a plot left behind.
 * SetUp plots 1/(x − 1) as a typed function, then requires that no message appeared and that blue
 * pixels exist somewhere in the image. trigger finds a canvas action by its object name and fires
 * it. The save tests queue an answer in the dialogs recorder, which then stands in for the user's
 * file choice, and point that answer into the temporary folder.
 */
#include "GrapherHarness.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace molan::grapher::test {
namespace {

// Save and copy from the canvas's menu take the retained image, whatever drew
// it; here a typed function's curve over the grid.
class ImageExport : public GrapherWindow {
protected:
    void SetUp() override
    {
        choose(listIndexOf(CurveFamily::TypedFunction));
        fill("hanshu", QStringLiteral("1/(x − 1)"));
        press("hua");
        ASSERT_TRUE(dialogs.messages().empty());
        // Columns 0 through width − 1 cover the whole image, so any blue pixel counts.
        ASSERT_GT(countInColumns(0, image().width() - 1, kBlue), 0) << "the curve is in the image";
    }

    void trigger(const char* actionName)
    {
        auto* canvas = molan::test::child<ui::Canvas>(&window, QStringLiteral("Picture1"));
        for (QAction* action : canvas->actions()) {
            if (action->objectName() == QLatin1String(actionName)) {
                action->trigger();
                return;
            }
        }
        // Reached only when no action's object name matched, so a renamed action fails loudly
        // instead of doing nothing.
        ADD_FAILURE() << "the canvas menu has no " << actionName;
    }

    QTemporaryDir folder;
};

TEST_F(ImageExport, CanvasMenuOffersSaveAndCopy)
{
    auto* canvas = molan::test::child<ui::Canvas>(&window, QStringLiteral("Picture1"));
    EXPECT_EQ(canvas->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction* action : canvas->actions()) {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("保存图像…"), QStringLiteral("复制图像")}));
}

TEST_F(ImageExport, SavesTheRetainedImageAsPngAtItsPixelSize)
{
    // The answer has no suffix, and the saved file is expected under the same name with .png
    // added.
    dialogs.queueAnswer(folder.filePath(QStringLiteral("图像")));  // the suffix is added
    trigger("saveImage");
    ASSERT_EQ(dialogs.questions().size(), 1U);
    EXPECT_EQ(dialogs.questions()[0].title, QStringLiteral("保存图像"));
    const QImage saved(folder.filePath(QStringLiteral("图像.png")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), image().size());
    // The loaded PNG may come back in another pixel format, so it is converted before the
    // pixel-by-pixel comparison.
    EXPECT_EQ(saved.convertToFormat(image().format()), image());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ImageExport, CancelSavesNothingAndAFailureIsReported)
{
    // An empty answer stands for a cancelled save dialog.
    dialogs.queueAnswer(QString());
    trigger("saveImage");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());

    // The subfolder does not exist inside the temporary folder, so writing there fails.
    const QString unwritable = folder.filePath(QStringLiteral("没有这个文件夹/图.png"));
    dialogs.queueAnswer(unwritable);
    trigger("saveImage");
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("无法保存图像：") + unwritable);
    EXPECT_EQ(dialogs.messages()[0].style, MessageStyle::Warning);
}

TEST_F(ImageExport, CopiesTheImageToTheClipboard)
{
    trigger("copyImage");
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(image().format()), image());
}

}  // namespace
}  // namespace molan::grapher::test
