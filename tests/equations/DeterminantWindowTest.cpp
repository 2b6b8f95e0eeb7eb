/*
 * Drives the main window through the Hls harness. Command7 asks for the determinant order through
 * an input box, whose answers come from a queue. Command8 evaluates the entries typed in. A result
 * goes into the window's log and is appended to result.txt in the home directory. The fixture
 * points HOME at a fresh temporary folder and restores it afterwards. evaluate follows the order
 * the window needs: accept an order, enter the entries, then press Command8.
 */
#include "HlsHarness.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

// The exact texts expected in recorded messages. kHint is their title.
const QString kHint = QStringLiteral("墨岚提示");
const QString kBelowTwo = QStringLiteral("输入错误：行列式阶数或未知数个数必须大于1   \r\n请重试重新输入！");
const QString kAboveNine = QStringLiteral("输入错误：本程序行列式阶数或未知数个数必须小于10  请重新输入！");
const QString kNotWhole = QStringLiteral("输入错误：行列式阶数或未知数个数必须是整数\r\n请重新输入！");
const QString kEnterEntries =
    QStringLiteral("请在文本框里按行（或列)排列输入行列式或方程组的系数   \r\n行列式注意用一个空格隔开！");

// The result file goes to the home directory, here a fresh temporary one.
class Determinants : public ::testing::Test {
protected:
    // home_ and savedHome_ are declared before hls, so they are built first. The constructor body
    // then sets HOME to the temporary folder, and the destructor puts the saved value back before
    // the folder is removed.
    Determinants() : savedHome_(qgetenv("HOME")) { qputenv("HOME", home_.path().toLocal8Bit()); }
    ~Determinants() override { qputenv("HOME", savedHome_); }

    QString resultPath() const { return QDir(home_.path()).filePath(QStringLiteral("result.txt")); }

    QByteArray resultFile() const
    {
        QFile file(resultPath());
        // A missing file and one that cannot be opened both give an empty array. Tests that need
        // to tell these apart use QFile::exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void evaluate(const QString& order, const QString& entries)
    {
        hls.acceptOrder(order);
        hls.enterDeterminant(entries);
        hls.press(u"Command8");
    }

    QTemporaryDir home_;
    QByteArray savedHome_;
    Hls hls;
};

TEST_F(Determinants, OrderBoxReturnsUntilAWholeOrderFromTwoToNine)
{
    // "10" is above nine and "2.5" is not whole. "1", the empty answer and "abc" all report below
    // two. "3" is accepted and followed by the plain prompt to enter entries. So six answers give
    // six questions.
    for (const char* answer : {"10", "1", "", "abc", "2.5", "3"}) {
        hls.dialogs.queueAnswer(QString::fromLatin1(answer));
    }
    hls.press(u"Command7");

    ASSERT_EQ(hls.dialogs.questions().size(), 6u);
    for (const RecordedQuestion& question : hls.dialogs.questions()) {
        EXPECT_EQ(question.prompt, QStringLiteral("请输入行列式的阶数或未知数的个数！阶数或个数大于1且小于10"));
        EXPECT_EQ(question.title, QStringLiteral("输入框"));
    }
    const std::vector<RecordedMessage> expected{
        {kAboveNine, MessageStyle::Critical, kHint}, {kBelowTwo, MessageStyle::Critical, kHint},
        {kBelowTwo, MessageStyle::Critical, kHint},  {kBelowTwo, MessageStyle::Critical, kHint},
        {kNotWhole, MessageStyle::Critical, kHint},  {kEnterEntries, MessageStyle::Plain, kHint}};
    EXPECT_EQ(hls.dialogs.messages(), expected);
    // The accepted order is stored, and it enables the evaluate button.
    EXPECT_EQ(hls.determinant.detOrder, 3.0);
    EXPECT_TRUE(child<QPushButton>(&hls.window(), QStringLiteral("Command8"))->isEnabled());
}

TEST_F(Determinants, CancellingTheOrderBoxEndsTheQuestionAndChangesNothing)
{
    // Cancelling before any order was given asks once and shows nothing. Command8 stays disabled
    // and detOrder stays 0.
    hls.dialogs.queueCancel();
    hls.press(u"Command7");
    EXPECT_EQ(hls.dialogs.questions().size(), 1u);
    EXPECT_TRUE(hls.dialogs.messages().empty());
    EXPECT_FALSE(child<QPushButton>(&hls.window(), QStringLiteral("Command8"))->isEnabled());
    EXPECT_EQ(hls.determinant.detOrder, 0.0);

    // A refused answer first: its message, then Cancel keeps the order given before.
    hls.acceptOrder(QStringLiteral("3"));
    hls.dialogs.queueAnswer(QStringLiteral("10"));
    hls.dialogs.queueCancel();
    hls.press(u"Command7");
    EXPECT_EQ(hls.dialogs.questions().size(), 2u);
    EXPECT_EQ(hls.dialogs.messages(), (std::vector<RecordedMessage>{{kAboveNine, MessageStyle::Critical, kHint}}));
    // After a refused "10", Cancel keeps the order 3 accepted earlier.
    EXPECT_EQ(hls.determinant.detOrder, 3.0);
    EXPECT_TRUE(child<QPushButton>(&hls.window(), QStringLiteral("Command8"))->isEnabled());
}

struct DeterminantCase {
    const char* name;
    const char* order;
    const char* entries;
    const char16_t* value;  // as the log writes it
    // The bytes the result file must hold. A non-negative value starts with a space where a
    // negative one has its minus sign, then a trailing space and CR LF.
    const char* fileLine;
};

class Evaluations : public Determinants, public ::testing::WithParamInterface<DeterminantCase> {};

TEST_P(Evaluations, AppendTheValueToTheLogAndTheResultFile)
{
    // Command1 starts problem 1. problemNo must still be 1 after the determinant, and its log text
    // must follow the earlier log unchanged.
    hls.press(u"Command1");  // a numbered problem first: the determinant must not touch the count
    const QString before = hls.log();
    evaluate(QString::fromLatin1(GetParam().order), QString::fromLatin1(GetParam().entries));

    EXPECT_TRUE(hls.dialogs.messages().empty());
    EXPECT_EQ(hls.log(), before + QStringLiteral("\r\n你输入的行列式计算结果为：") + QString::fromUtf16(GetParam().value) +
                             QStringLiteral("\r\n若想直接求解任意线性方程组,\r\n请按四次方程“求根”键\r\n"));
    EXPECT_EQ(resultFile(), QByteArray(GetParam().fileLine));
    EXPECT_EQ(hls.state.problemNo, 1);
}

// 9 × 9 with 2 on the diagonal and 1 elsewhere: the determinant is 10.
QString twosOnOnes()
{
    QStringList cells;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            cells << (row == column ? QStringLiteral("2") : QStringLiteral("1"));
        }
    }
    return cells.join(u' ');
}

// Kept at namespace scope so the pointer from c_str() stays valid for the case list, which stores
// only that pointer.
const std::string kNineByNine = twosOnOnes().toStdString();

// The fractions case prints 1/60 to 15 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Command8, Evaluations,
    ::testing::Values(DeterminantCase{"orderTwoShortestText", "2", "1 2 3 4", u"-2", "-2 \r\n"},
                      DeterminantCase{"orderThreeInDictionaryOrder", "3", "1 2 3 4 5 6 7 8 10", u"-3", "-3 \r\n"},
                      DeterminantCase{"orderThreeZero", "3", "1 2 3 4 5 6 7 8 9", u"0", " 0 \r\n"},
                      DeterminantCase{"doubledSpaceSeparatesOnce", "2", "1  2 3 4", u"-2", "-2 \r\n"},
                      // Pasted from a spreadsheet: tabs between the cells, one row per line.
                      DeterminantCase{"spreadsheetRows", "2", "1\t2\n3\t4\n", u"-2", "-2 \r\n"},
                      // 1/2·1/5 − 1/3·1/4 = 1/60
                      DeterminantCase{"fractions", "2", "1/2 1/3 1/4 1/5", u"0.0166666666666667",
                                      " 0.0166666666666667 \r\n"},
                      DeterminantCase{"orderNine", "9", kNineByNine.c_str(), u"10", " 10 \r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The message has its own title, 系统提示, not kHint. clear() before each run means only that run's
// message is counted.
TEST_F(Determinants, TooFewOrTooManyEntriesShowTheCountMessageAndWriteNothing)
{
    const QString expected = QStringLiteral(
        "输入错误！\r\n2阶行列式中元素个数应为4！\r\n请查看是否个元素之间都用空格隔开及个数是否正确！\r\n请点击重试重新输入！");
    // The last text has five entries spread over three lines.
    for (const char* entries : {"1 2 3", "10 20 30", "1 2 3 4 5", "1 2\n3 4\n5"}) {
        hls.dialogs.clear();
        evaluate(QStringLiteral("2"), QString::fromLatin1(entries));
        ASSERT_EQ(hls.dialogs.messages().size(), 1u) << entries;
        EXPECT_EQ(hls.dialogs.messages()[0],
                  (RecordedMessage{expected, MessageStyle::Critical, QStringLiteral("系统提示")}));
    }
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_FALSE(QFile::exists(resultPath()));
}

TEST_F(Determinants, AnEntryThatIsNoNumberIsNamedAndNothingIsWritten)
{
    // The message names the entry by 1-based row and column: √2 is row 3, column 2.
    evaluate(QStringLiteral("3"), QStringLiteral("1 2 3\n4 5 6\n7 √2 9"));
    EXPECT_EQ(hls.dialogs.messages(),
              (std::vector<RecordedMessage>{{QStringLiteral("行列式第3行第2列的元素“√2”不是数，没有计算。\r\n"
                                                            "请填写整数、小数或分数，例如 3、-0.5、1/2、-2/3。"),
                                             MessageStyle::Warning, kHint}}));
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_FALSE(QFile::exists(resultPath()));
}

TEST_F(Determinants, ResultFileIsOnlyAppendedTo)
{
    {
        QFile file(resultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when this block ends, so evaluation appends to what was written.
        file.write(" 7 \r\n");
    }
    evaluate(QStringLiteral("2"), QStringLiteral("1 2 3 4"));
    // Pressing Command8 again reuses the order and entries already given, and appends a second
    // line.
    hls.press(u"Command8");  // the same order and entries again
    EXPECT_EQ(resultFile(), QByteArray(" 7 \r\n-2 \r\n-2 \r\n"));
}

TEST_F(Determinants, UnwritableResultFileWarnsAndTheLogStillGetsTheValue)
{
    // A folder with the file's name makes opening for append fail.
    ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("result.txt")));  // a folder cannot be appended to
    evaluate(QStringLiteral("2"), QStringLiteral("1 2 3 4"));
    ASSERT_EQ(hls.dialogs.messages().size(), 1u);
    EXPECT_EQ(hls.dialogs.messages()[0].style, MessageStyle::Warning);
    // The warning names the file by its native path.
    EXPECT_TRUE(hls.dialogs.messages()[0].text.contains(QDir::toNativeSeparators(resultPath())));
    EXPECT_TRUE(hls.log().contains(QStringLiteral("你输入的行列式计算结果为：-2")));
}

// The quartic picture covers the log; the value must not be written under it.
TEST_F(Determinants, EvaluatingClosesTheQuarticPictureFirst)
{
    // Command5 shows Picture1. Evaluating must hide it before writing to the log.
    hls.press(u"Command5");
    evaluate(QStringLiteral("2"), QStringLiteral("1 2 3 4"));
    EXPECT_TRUE(child<QWidget>(&hls.window(), QStringLiteral("Picture1"))->isHidden());
    EXPECT_TRUE(hls.log().contains(QStringLiteral("你输入的行列式计算结果为：-2")));
}

TEST_F(Determinants, ValueBeyondTheDoubleRangeWarnsAndWritesNothing)
{
    // 10⁴⁰⁰; entries whose products overflow but cancel (four times 1E+200) give their exact 0.
    evaluate(QStringLiteral("2"), QStringLiteral("1E+200 0 0 1E+200"));
    ASSERT_EQ(hls.dialogs.messages().size(), 1u);
    EXPECT_EQ(hls.dialogs.messages()[0],
              (RecordedMessage{QStringLiteral("数值太大（超出计算范围），无法求解！"), MessageStyle::Warning, kHint}));
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_FALSE(QFile::exists(resultPath()));
}

}  // namespace
}  // namespace molan::test
