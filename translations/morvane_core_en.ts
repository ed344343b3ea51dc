<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>morvane</name>
    <message>
        <source>保存・読込み時のデフォルトのフォルダの指定</source>
        <translation>Default folder for opening and saving</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません</source>
        <translation>The help file was not found</translation>
    </message>
    <message>
        <source>ファイルが存在しません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>VBA用チートリスト (*.clt)</source>
        <translation>VBA cheat lists (*.clt)</translation>
    </message>
    <message>
        <source>RetroArch チートファイル (*.cht)</source>
        <translation>RetroArch cheat files (*.cht)</translation>
    </message>
    <message>
        <source>mGBA チートファイル (*.cheats)</source>
        <translation>mGBA cheat files (*.cheats)</translation>
    </message>
    <message>
        <source>すべてのファイル (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>16桁のコードの種類を選んでください</source>
        <translation>Choose the type of the 16-digit codes</translation>
    </message>
    <message>
        <source>チートが含まれていません</source>
        <translation>The file contains no cheats</translation>
    </message>
    <message>
        <source>書き出せるコードがありません</source>
        <translation>There are no codes that can be written</translation>
    </message>
    <message>
        <source>GameShark と Action Replay v3 のコードが混ざっています。RetroArch では後の種類が正しく動きません</source>
        <translation>The list mixes GameShark and Action Replay v3 codes. In RetroArch, the codes of the type that comes later do not work correctly</translation>
    </message>
    <message>
        <source>内容が変更されています。保存しますか？</source>
        <translation>The list has been changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>VBA-M チートリスト (*.clt)</source>
        <translation>VBA-M cheat lists (*.clt)</translation>
    </message>
    <message>
        <source>ファイルは書き換えられましたが、完全なリストが残っていない可能性があります</source>
        <translation>The file was overwritten, but it may not hold the complete list</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>空白の列が混ざっています。空白の列を詰めますか？</source>
        <translation>There are blank rows between the codes. Do you want to close up the blank rows?</translation>
    </message>
    <message>
        <source>不正なコードが含まれています</source>
        <translation>The list contains invalid codes</translation>
    </message>
    <message>
        <source>これ以上コードを入力できません</source>
        <translation>No more codes can be entered</translation>
    </message>
    <message>
        <source>入力されているコードが不正です

対応しているフォーマットは

VBA(複合状態)
xxxxxxxx:yy
xxxxxxxx:yyyy
xxxxxxxx:yyyyyyyy

GameShark(PAR)
xxxxxxxxyyyyyyyy

AR GBX V3
xxxxxxxx yyyyyyyy

CodeBreaker
xxxxxxxx yyyy</source>
        <translation>The code entered is invalid

The supported formats are

VBA (combined)
xxxxxxxx:yy
xxxxxxxx:yyyy
xxxxxxxx:yyyyyyyy

GameShark (PAR)
xxxxxxxxyyyyyyyy

AR GBX V3
xxxxxxxx yyyyyyyy

CodeBreaker
xxxxxxxx yyyy</translation>
    </message>
    <message>
        <source>アドレスが入力されていません</source>
        <translation>No address has been entered</translation>
    </message>
    <message>
        <source>アドレス長が長すぎます</source>
        <translation>The address is too long</translation>
    </message>
    <message>
        <source>アドレス長が短すぎます</source>
        <translation>The address is too short</translation>
    </message>
    <message>
        <source>アドレスの文字が不正です</source>
        <translation>The address contains invalid characters</translation>
    </message>
    <message>
        <source>データが入力されていません</source>
        <translation>No data has been entered</translation>
    </message>
    <message>
        <source>データの文字が不正です</source>
        <translation>The data contains invalid characters</translation>
    </message>
    <message>
        <source>データ長が短すぎます</source>
        <translation>The data is too short</translation>
    </message>
    <message>
        <source>データ長が長すぎます</source>
        <translation>The data is too long</translation>
    </message>
    <message>
        <source>これ以上チートを入力できません</source>
        <translation>No more cheats can be entered</translation>
    </message>
    <message>
        <source>列の数が100を越えてしまうため挿入できません</source>
        <translation>Cannot insert: the list would have more than 100 rows</translation>
    </message>
    <message>
        <source>検索する文字列が入力されていません</source>
        <translation>No search text has been entered</translation>
    </message>
    <message>
        <source>置換する文字列が入力されていません</source>
        <translation>No replacement text has been entered</translation>
    </message>
    <message>
        <source>検索が終了しました</source>
        <translation>The search has finished</translation>
    </message>
    <message>
        <source>置換が終了しました</source>
        <translation>Replacing has finished</translation>
    </message>
    <message>
        <source>置換すると文字列が長くなりすぎます</source>
        <translation>Replacing would make the text too long</translation>
    </message>
    <message>
        <source>起動中のVBAが見つかりましたが、システムがそのメモリへのアクセスを許可していません。
許可するには、管理者として次のコマンドを実行してください。
sysctl kernel.yama.ptrace_scope=0</source>
        <translation>A running VisualBoyAdvance was found, but the system does not allow access to its memory.
To allow it, run the following command as an administrator.
sysctl kernel.yama.ptrace_scope=0</translation>
    </message>
    <message>
        <source>起動中のVBAが終了したため、書き込みませんでした</source>
        <translation>The running VisualBoyAdvance has exited, so nothing was written</translation>
    </message>
    <message>
        <source>起動中のVBAのメモリに書き込めませんでした</source>
        <translation>Could not write to the memory of the running VisualBoyAdvance</translation>
    </message>
    <message>
        <source>[VbaSearchAddress.dat]が見つかりません。</source>
        <translation>[VbaSearchAddress.dat] was not found.</translation>
    </message>
    <message>
        <source>ゲームボーイ用のチートリストは開けません</source>
        <translation>Cheat lists for the Game Boy cannot be opened</translation>
    </message>
    <message>
        <source>コードが入力されていません</source>
        <translation>No codes have been entered</translation>
    </message>
    <message>
        <source>設定でいずれかの表示を有効にしてください</source>
        <translation>Turn on at least one of the output items in the settings</translation>
    </message>
    <message>
        <source>「設定」→「テキスト出力」からいずれかの表示を有効にしてください</source>
        <translation>Turn on at least one of the items under “Settings” → “Text Output”</translation>
    </message>
    <message>
        <source>基底アドレスが入力されていません</source>
        <translation>No base address has been entered</translation>
    </message>
    <message>
        <source>+h回数指定が入力されていません</source>
        <translation>No +h count has been entered</translation>
    </message>
    <message>
        <source>到達アドレスが入力されていません</source>
        <translation>No end address has been entered</translation>
    </message>
    <message>
        <source>基底アドレスの文字が不正です</source>
        <translation>The base address contains invalid characters</translation>
    </message>
    <message>
        <source>基底データの文字が不正です</source>
        <translation>The base data contains invalid characters</translation>
    </message>
    <message>
        <source>+h回数の文字が不正です</source>
        <translation>The +h count contains invalid characters</translation>
    </message>
    <message>
        <source>到達アドレスの文字が不正です</source>
        <translation>The end address contains invalid characters</translation>
    </message>
    <message>
        <source>アドレス+hの文字が不正です</source>
        <translation>The address +h step contains invalid characters</translation>
    </message>
    <message>
        <source>データ+hの文字が不正です</source>
        <translation>The data +h step contains invalid characters</translation>
    </message>
    <message>
        <source>+h回数がFFを超えています</source>
        <translation>The +h count is greater than FF</translation>
    </message>
    <message>
        <source>アドレス+hが0のため、到達アドレスに到達しません</source>
        <translation>The address +h step is 0, so the end address is never reached</translation>
    </message>
    <message>
        <source>到達アドレスと基底アドレスの差分から+hを割った余りが0になりません</source>
        <translation>The difference between the end address and the base address is not a multiple of the address +h step</translation>
    </message>
    <message>
        <source>アドレス+hの符号が逆のため、到達アドレスに到達しません</source>
        <translation>The address +h step points away from the end address, so it is never reached</translation>
    </message>
    <message>
        <source>到達アドレスまでの+h回数がFFを超えています</source>
        <translation>Reaching the end address takes more than FF +h steps</translation>
    </message>
    <message>
        <source>暗号化前のコード（GameSharkに暗号化）</source>
        <translation>Unencrypted codes (encrypt as GameShark)</translation>
    </message>
    <message>
        <source>コードが100個を超えているため、%1個のコードを読み込みませんでした</source>
        <translation>The file holds more than 100 codes; codes not loaded: %1</translation>
    </message>
    <message>
        <source>%1個のコードはこの形式で書き出せないため、書き出しませんでした</source>
        <translation>Codes not written because this format cannot hold them: %1</translation>
    </message>
    <message>
        <source>テキストファイル (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>CSVファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>ヘルプをブラウザで開けませんでした。
%1</source>
        <translation>The help could not be opened in a browser.
%1</translation>
    </message>
    <message>
        <source>このMorvaneにはWebサイトのアドレスが設定されていません。
使い方と作り方はソースの最上位フォルダの README.md にあります。</source>
        <translation>This copy of Morvane has no web site address set.
How to use and build it is described in README.md in the top folder of the source.</translation>
    </message>
    <message>
        <source>%1行目</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>このチートリストには%1個のチートがあります。編集できるのは100個までです</source>
        <translation>This cheat list has %1 cheats. Up to 100 cheats can be edited</translation>
    </message>
    <message>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎるため、読み込めませんでした</source>
        <translation>The file is too large, so it was not read</translation>
    </message>
    <message>
        <source>起動中のVBAが見つかりません</source>
        <translation>No running VisualBoyAdvance found</translation>
    </message>
    <message>
        <source>インストールしたMorvaneでは、マニュアルはインストール先（/usr など）の %1 にあります</source>
        <translation>In an installed Morvane, the manual is %1 under the installation prefix (/usr, for example)</translation>
    </message>
    <message>
        <source>ファイルが存在しません
%1
最近開いたファイルの一覧から削除しますか？</source>
        <translation>The file does not exist
%1
Remove it from the recent files?</translation>
    </message>
    <message>
        <source>場所: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>テキストファイルに保存</source>
        <translation>Save as Text File</translation>
    </message>
    <message>
        <source>CSVファイルに保存</source>
        <translation>Save as CSV File</translation>
    </message>
    <message>
        <source>%1行目が対応していない形式です: %2</source>
        <translation>Line %1 is not in a supported form: %2</translation>
    </message>
    <message>
        <source>空き行がないため、%1個のコードを入力できませんでした</source>
        <translation>%1 code(s) not entered: no free rows left</translation>
    </message>
    <message>
        <source>後の種類のコードのうち RAM への 8・16 ビットの書き込みを CodeBreaker のコードに書き換えてから書き出しますか？（元に戻すで戻せます）</source>
        <translation>Rewrite the later family&apos;s 8- and 16-bit writes to RAM as CodeBreaker codes before writing? (Undo takes it back.)</translation>
    </message>
    <message>
        <source>入力したコードのうち%1個に警告があります（ツール → コード診断）</source>
        <translation>%1 of the codes entered carry a warning (Tools → Check codes)</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>add</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>ポインターの指す先</source>
        <translation>through a pointer</translation>
    </message>
    <message>
        <source>コードではありません</source>
        <translation>not a code</translation>
    </message>
    <message>
        <source>不明なコードタイプ</source>
        <translation>unknown code type</translation>
    </message>
    <message>
        <source>書き込み</source>
        <translation>write</translation>
    </message>
    <message>
        <source>連続書き込み</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>スライド書き込み</source>
        <translation>slide</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>condition</translation>
    </message>
    <message>
        <source>ROMパッチ</source>
        <translation>ROM patch</translation>
    </message>
    <message>
        <source>フック（マスターコード）</source>
        <translation>hook (master code)</translation>
    </message>
    <message>
        <source>ゲームの識別（マスターコード）</source>
        <translation>game ID (master code)</translation>
    </message>
    <message>
        <source>暗号化のシード</source>
        <translation>encryption seed</translation>
    </message>
    <message>
        <source>暗号鍵の変更</source>
        <translation>key change</translation>
    </message>
    <message>
        <source>前の行のデータ</source>
        <translation>data of the line before</translation>
    </message>
    <message>
        <source>終わり</source>
        <translation>end</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>palette</translation>
    </message>
    <message>
        <source>セーブメモリ</source>
        <translation>save memory</translation>
    </message>
    <message>
        <source>メモリの外</source>
        <translation>outside memory</translation>
    </message>
    <message>
        <source>GameShark のコードらしい</source>
        <translation>probably GameShark</translation>
    </message>
    <message>
        <source>Action Replay v3 のコードらしい</source>
        <translation>probably Action Replay v3</translation>
    </message>
    <message>
        <source>CodeBreaker のコードらしい</source>
        <translation>probably CodeBreaker</translation>
    </message>
    <message>
        <source>暗号化前のコードらしい</source>
        <translation>probably a plain code</translation>
    </message>
    <message>
        <source>シードのない CodeBreaker</source>
        <translation>CodeBreaker without a seed</translation>
    </message>
    <message>
        <source>書き換えられない場所</source>
        <translation>not writable</translation>
    </message>
    <message>
        <source>マスターコード</source>
        <translation>master code</translation>
    </message>
    <message>
        <source>%1 の形式で入っていますが、%1 としては意味をなしません。%2 のコードとして読むと正しいコードです</source>
        <translation>Stored in the %1 form, where it makes no sense; read as a %2 code it is a proper code</translation>
    </message>
    <message>
        <source>前に暗号化のシード（タイプ 9 の行）がない CodeBreaker のコードで、このままでは実行できません。シードの行が抜けていないか確かめてください</source>
        <translation>A CodeBreaker code with no encryption seed (a type 9 line) before it, which cannot run as it stands: check that the seed line is not missing</translation>
    </message>
    <message>
        <source>書き込み先（%1）は書き換えられないメモリです</source>
        <translation>It writes to memory that cannot be changed (%1)</translation>
    </message>
    <message>
        <source>装置が定めていないか、エミュレーターが読まないコードタイプです</source>
        <translation>A code type the device does not define or no emulator reads</translation>
    </message>
    <message>
        <source>マスターコード（装置がゲームに割り込む場所やゲームの識別）の行です。実機の装置のための行で、エミュレーターではメモリを書き換えません</source>
        <translation>A line of a master code (where the device hooks into the game, or the game&apos;s identification): it is for the real device and changes no memory in an emulator</translation>
    </message>
    <message>
        <source>有効な GameShark と Action Replay v3 のコードが混ざっています。RetroArch の mGBA コアはリストの 16 桁のコードをすべて最初の種類として読むため、後の種類のコードは別の動きをします</source>
        <translation>GameShark and Action Replay v3 codes that are on are mixed: RetroArch&apos;s mGBA core reads every 16-digit code of a list as the first one&apos;s family, so the later family&apos;s codes do something else</translation>
    </message>
    <message>
        <source>アドレス %1</source>
        <translation>address %1</translation>
    </message>
    <message>
        <source>%1ビット</source>
        <translation>%1-bit</translation>
    </message>
    <message>
        <source>値 %1</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>%1回</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>形式: %1</source>
        <translation>Stored as: %1</translation>
    </message>
    <message>
        <source>復号: %1</source>
        <translation>Decrypted: %1</translation>
    </message>
    <message>
        <source>動作: %1</source>
        <translation>Does: %1</translation>
    </message>
    <message>
        <source>%1個のコードに警告はありません</source>
        <translation>No warnings on %1 codes</translation>
    </message>
    <message>
        <source>%1個のコードのうち%2個に警告があります</source>
        <translation>%2 of %1 codes carry a warning</translation>
    </message>
</context>
</TS>
