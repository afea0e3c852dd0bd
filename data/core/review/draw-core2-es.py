import re,subprocess,random,glob
def heads(ref):
    names=subprocess.run(['git','ls-tree','--name-only',ref,'data/core/es/'],capture_output=True,text=True).stdout.split()
    out=set()
    for n in names:
        t=subprocess.run(['git','show',f'{ref}:{n}'],capture_output=True,text=True).stdout
        out|={l[2:].strip() for l in t.split('\n') if l.startswith('@ ')}
    return out
new=sorted(heads('HEAD')-heads('0c4483f'))
print(len(new))
random.seed(2027)
sample=random.sample(new,20)
print(sample)
open('/tmp/core2/sample.txt','w').write('\n'.join(sample)+'\n')
